#include "data/XmlNodes.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

struct TEntity {
    std::string_view Reference;
    char Character;
};

// The only references decoded; any other stays as written.
constexpr std::array<TEntity, 3> Entities{{{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}}};

// Appends the character for the "&" that Text starts with; returns the bytes it stood for.
size_t AppendAmpersand(std::string& Out, std::string_view Text) {
    for (const TEntity& Entity : Entities) {
        if (Text.starts_with(Entity.Reference)) {
            Out += Entity.Character;
            return Entity.Reference.size();
        }
    }
    Out += '&';
    return 1;
}

bool IsSpecialInText(char Character) {
    return Character == '&' || Character == '\r' || Character == '\n' || Character == '\t';
}

// Written text by the text rules. The parser trimmed it, so no line break is at an edge.
void AppendReadText(std::string& Out, std::string_view Written) {
    // A lambda, unlike the function's address, is inlined into the loop.
    if (std::none_of(Written.begin(), Written.end(), [](char C) { return IsSpecialInText(C); })) {
        Out += Written;
        return;
    }
    for (size_t Index = 0; Index < Written.size();) {
        switch (Written[Index]) {
        case '\r':
            Out += ' ';
            Index += Written.substr(Index).starts_with("\r\n") ? 2 : 1;
            break;
        case '\n':
        case '\t':
            Out += ' ';
            ++Index;
            break;
        case '&':
            Index += AppendAmpersand(Out, Written.substr(Index));
            break;
        default:
            Out += Written[Index];
            ++Index;
        }
    }
}

} // namespace

bool IsXmlElement(pugi::xml_node Node) {
    return Node.type() == pugi::node_element;
}

pugi::xml_node XmlElementFrom(pugi::xml_node Node) {
    while (Node && !IsXmlElement(Node))
        Node = Node.next_sibling();
    return Node;
}

bool IsXmlText(pugi::xml_node Node) {
    return Node.type() == pugi::node_pcdata || Node.type() == pugi::node_cdata;
}

void AppendXmlText(std::string& Out, pugi::xml_node Element) {
    bool First = true;
    for (pugi::xml_node Child = Element.first_child(); Child; Child = Child.next_sibling()) {
        const pugi::xml_node_type Type = Child.type();
        if ((Type != pugi::node_pcdata && Type != pugi::node_cdata) || *Child.value() == '\0')
            continue;
        if (!First)
            Out += ' ';
        First = false;
        if (Type == pugi::node_pcdata)
            AppendReadText(Out, Child.value());
        else
            Out += Child.value();
    }
}

void SetXmlText(pugi::xml_node Element, std::string_view Text) {
    for (pugi::xml_node Child = Element.first_child(); Child;) {
        const pugi::xml_node Next = Child.next_sibling();
        if (IsXmlText(Child))
            Element.remove_child(Child);
        Child = Next;
    }
    if (!Text.empty())
        Element.prepend_child(pugi::node_cdata).set_value(Text.data(), Text.size());
}
