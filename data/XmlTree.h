#pragma once

#include "data/FileText.h"
#include "data/XmlDocument.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The XML document operations of the data layer. Names compare exactly (case-sensitive); all
// values are text. A null node or attribute stands for "none": reading from it gives nothing,
// writing to it does nothing.

// A document from Text, every "<?xml ... ?>" cut out first. Raises EXmlError when the text is not
// well-formed. Its top-level elements are the children of its Node().
std::unique_ptr<TXmlDocument> ParseXmlText(std::string_view Text);

// The same from a file, read as it is (see LoadFileText). Raises EFOpenError when the file cannot
// be read, an error when it is longer than Limit, and EXmlError, naming the file, when it is not
// well-formed.
std::unique_ptr<TXmlDocument> LoadXmlFile(const std::string& FileName, const TReadLimit& Limit);

// Child elements in document order; null after the last.
TXmlNode* FirstChild(TXmlNode* Node);
TXmlNode* NextSibling(TXmlNode* Node);

// The first child element named Name, or null.
TXmlNode* FindChild(TXmlNode* Node, const std::string& Name);
// FindChild, or else a new empty child appended.
TXmlNode* ForceChild(TXmlNode* Node, const std::string& Name);
// A new empty child appended.
TXmlNode* AddChild(TXmlNode* Node, const std::string& Name);

// The name, which lasts as long as the node.
std::string_view NodeName(TXmlNode* Node);

// The element's text, references decoded; empty when it has none.
std::string GetNodeText(TXmlNode* Node);
// Sets the element's text, which AsXml writes with "&", "<" and ">" as references; an empty
// text removes it.
void SetNodeText(TXmlNode* Node, std::string_view Text);

// The attribute named Name, or else a new empty one appended.
TXmlAttribute* ForceAttribute(TXmlNode* Node, const std::string& Name);
// Stores Value, which AsXml writes unchanged.
void SetAttributeValue(TXmlAttribute* Attribute, std::string_view Value);

// The text of the first child named Name; else the value of the attribute Name; else empty.
std::string GetNamedValue(TXmlNode* Node, const std::string& Name);
// The visit of a name and its value; the value lasts for the visit.
using TXmlValueVisit = std::function<void(std::string_view Name, std::string_view Value)>;
// Visits, in one pass, every child with its text, in document order, and then every attribute with
// its value. The first visit of a name gives what GetNamedValue finds under it; a reader that wants
// only that skips the later visits, telling them by what it has already filled.
void ForEachValue(TXmlNode* Node, const TXmlValueVisit& Visit);
// Descends through the children named by Names. When the last step has no such child, the value
// of that attribute of the element reached; a missing child before it gives empty. When every
// step is a child, its text.
std::string GetPathValue(TXmlNode* Node, const std::vector<std::string>& Names);

// The element and its subtree as text (for the document: each top-level element): one tag line
// per element, ended by CR LF and indented two blanks per level below Node; attributes sorted by
// name ignoring case and written as they are; "<name/>" for an element with neither children nor
// text, "<name>text</name>" for one with text only. An element with children has its text, if
// any, on its own line before them.
std::string AsXml(TXmlNode* Node);
