#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

// How a document keeps its content in the pugixml tree. Besides elements and text it may hold
// nodes that no operation sees (comments, instructions). The text of an element is held by the
// element's text children, in document order: text as written in the document (PCDATA), which is
// read by the text rules when it is asked for, and literal text (CDATA sections and text that the
// program sets). The pieces of text between child elements are one text, joined by blanks.

bool IsXmlElement(pugi::xml_node Node);
bool IsXmlText(pugi::xml_node Node);

// Node itself when it is an element, else the next element among its siblings; none at the end.
pugi::xml_node XmlElementFrom(pugi::xml_node Node);

// Appends Element's text as read: in written text "&amp;", "&lt;" and "&gt;" decoded and each line
// break (CR LF, CR or LF) and each tab a blank; literal text as it is.
void AppendXmlText(std::string& Out, pugi::xml_node Element);

// Replaces Element's text by Text, kept literally; an empty text removes it.
void SetXmlText(pugi::xml_node Element, std::string_view Text);
