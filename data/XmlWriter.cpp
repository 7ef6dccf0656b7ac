#include "data/XmlWriter.h"

#include "data/AnsiCompare.h"
#include "data/XmlNodes.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr size_t IndentWidth = 2;

// The reference that text is written with for Character; empty when it is written as it is.
std::string_view ReferenceFor(char Character) {
    switch (Character) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    default:
        return {};
    }
}

char* Put(char* Cursor, std::string_view Text) {
    std::memcpy(Cursor, Text.data(), Text.size());
    return Cursor + Text.size();
}

} // namespace

void TXmlWriter::AppendTree(pugi::xml_node Top) {
    size_t Level = 0;
    pugi::xml_node Element = Top;
    for (;;) {
        const pugi::xml_node Child = XmlElementFrom(Element.first_child());
        AppendElementStart(Element, Level, !Child.empty());
        if (Child) {
            Element = Child;
            ++Level;
            continue;
        }
        pugi::xml_node Next;
        while (Element != Top && !(Next = XmlElementFrom(Element.next_sibling()))) {
            Element = Element.parent();
            --Level;
            AppendEndTag(Element, Level);
        }
        if (Element == Top)
            return;
        Element = Next;
    }
}

std::string TXmlWriter::TakeText() {
    return std::move(FOut);
}

// The whole element when it has no children; else its start tag and text.
void TXmlWriter::AppendElementStart(pugi::xml_node Element, size_t Level, bool HasChildren) {
    FText.clear();
    AppendXmlText(FText, Element);
    AppendStartTag(Element, Level);
    if (!HasChildren && FText.empty()) {
        FOut += "/>";
    } else if (!HasChildren) {
        FOut += '>';
        AppendEscapedText();
        FOut += "</";
        FOut += Element.name();
        FOut += '>';
    } else {
        FOut += '>';
        if (!FText.empty()) {
            FOut += LineEnd;
            FOut.append(IndentWidth * (Level + 1), ' ');
            AppendEscapedText();
        }
    }
    FOut += LineEnd;
}

// The indent, "<", the name and the attributes, laid out in one piece.
void TXmlWriter::AppendStartTag(pugi::xml_node Element, size_t Level) {
    SortAttributes(Element);
    const std::string_view Name = Element.name();
    size_t Length = IndentWidth * Level + 1 + Name.size();
    for (const TAttributeView& Attribute : FAttributes)
        Length += Attribute.Name.size() + Attribute.Value.size() + 4; // blank, =, two quotes
    char* Cursor = Extend(Length);
    Cursor = std::fill_n(Cursor, IndentWidth * Level, ' ');
    *Cursor++ = '<';
    Cursor = Put(Cursor, Name);
    for (const size_t Index : FOrder) {
        const TAttributeView& Attribute = FAttributes[Index];
        *Cursor++ = ' ';
        Cursor = Put(Cursor, Attribute.Name);
        Cursor = Put(Cursor, "=\"");
        Cursor = Put(Cursor, Attribute.Value);
        *Cursor++ = '"';
    }
}

void TXmlWriter::AppendEndTag(pugi::xml_node Element, size_t Level) {
    FOut.append(IndentWidth * Level, ' ');
    FOut += "</";
    FOut += Element.name();
    FOut += '>';
    FOut += LineEnd;
}

// FText with references; the runs between them go in one piece.
void TXmlWriter::AppendEscapedText() {
    const std::string_view Text = FText;
    size_t RunStart = 0;
    for (size_t Index = 0; Index < Text.size(); ++Index) {
        const std::string_view Reference = ReferenceFor(Text[Index]);
        if (Reference.empty())
            continue;
        FOut += Text.substr(RunStart, Index - RunStart);
        FOut += Reference;
        RunStart = Index + 1;
    }
    FOut += Text.substr(RunStart);
}

// The attributes, and in FOrder the order they are written in: by name ignoring case, else as
// they stand. Sibling elements mostly carry the same names in the same order, so an element whose
// names are those of the element before takes over its order.
void TXmlWriter::SortAttributes(pugi::xml_node Element) {
    FAttributes.clear();
    for (pugi::xml_attribute Attribute = Element.first_attribute(); Attribute;
         Attribute = Attribute.next_attribute())
        FAttributes.push_back({Attribute.name(), Attribute.value()});
    if (std::ranges::equal(FAttributes, FSortedNames, {}, &TAttributeView::Name))
        return;
    FSortedNames.clear();
    FOrder.clear();
    for (const TAttributeView& Attribute : FAttributes) {
        FOrder.push_back(FSortedNames.size());
        FSortedNames.push_back(Attribute.Name);
    }
    std::sort(FOrder.begin(), FOrder.end(), [this](size_t A, size_t B) {
        const int Order = AnsiCompareText(FAttributes[A].Name, FAttributes[B].Name);
        return Order != 0 ? Order < 0 : A < B;
    });
}

// Length more bytes at the end of the text, to be filled in.
char* TXmlWriter::Extend(size_t Length) {
    const size_t At = FOut.size();
    FOut.resize(At + Length);
    return FOut.data() + At;
}
