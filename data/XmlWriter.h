#pragma once

#include <pugixml.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Writes elements with their subtrees as text: one tag line per element, ended by CR LF and
// indented two blanks per level; attributes sorted by name ignoring case and written as they are;
// "<name/>" for an element with neither children nor text, "<name>text</name>" for one with text
// only, else the start tag, the text on a line of its own, the children and the end tag. Text is
// written with "&", "<" and ">" as references.
class TXmlWriter {
public:
    // Appends Top and its subtree, Top at level 0; without recursion, so that deep nesting
    // cannot exhaust the stack.
    void AppendTree(pugi::xml_node Top);

    std::string TakeText();

private:
    struct TAttributeView {
        std::string_view Name;
        std::string_view Value;
    };

    std::string FOut;
    // The text of the element being written.
    std::string FText;
    // The attributes of the element being written, as they stand, and the order to write them in.
    std::vector<TAttributeView> FAttributes;
    std::vector<size_t> FOrder;
    // The attribute names, as they stand, of the element that FOrder was sorted for.
    std::vector<std::string_view> FSortedNames;

    void AppendElementStart(pugi::xml_node Element, size_t Level, bool HasChildren);
    void AppendStartTag(pugi::xml_node Element, size_t Level);
    void AppendEndTag(pugi::xml_node Element, size_t Level);
    void AppendEscapedText();
    void SortAttributes(pugi::xml_node Element);
    char* Extend(size_t Length);
};
