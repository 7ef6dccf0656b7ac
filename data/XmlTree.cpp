/*
 * Builds XML documents from text or files and lets callers walk, read, change and write them
 * through raw node and attribute pointers. Each operation wraps its pointer in a pugixml handle
 * for the length of the call and hands back the handle's internal pointer, so no state is kept
 * here between calls. Child lookups all go through FirstChild and NextSibling, which step over
 * nodes that are not elements.
 */
#include "data/XmlTree.h"

#include "data/AnsiText.h"
#include "data/Exceptions.h"
#include "data/FileText.h"
#include "data/XmlNodes.h"
#include "data/XmlWriter.h"

#include <pugixml.hpp>

#include <vector>

namespace {

// A null pointer becomes an empty handle, on which pugixml's calls do nothing and return empty
// results; the functions below rely on this instead of testing for null.
pugi::xml_node Wrap(TXmlNode* Node) {
    return pugi::xml_node(Node);
}

} // namespace

std::unique_ptr<TXmlDocument> ParseXmlText(std::string_view Text) {
    return std::make_unique<TXmlDocument>(Text, TXmlDeclarations::Remove);
}

std::unique_ptr<TXmlDocument> LoadXmlFile(const std::string& FileName, const TReadLimit& Limit) {
    // Loaded outside the try block, so an error from reading passes on as it is and only a parse
    // error gets the file name put before it.
    const std::string Text = LoadFileText(FileName, Limit);
    try {
        return std::make_unique<TXmlDocument>(Text, TXmlDeclarations::Keep);
    } catch (const EXmlError& Error) {
        throw EXmlError(Utf8ToAnsi(FileName) + ": " + Error.Message());
    }
}

TXmlNode* FirstChild(TXmlNode* Node) {
    return XmlElementFrom(Wrap(Node).first_child()).internal_object();
}

TXmlNode* NextSibling(TXmlNode* Node) {
    return XmlElementFrom(Wrap(Node).next_sibling()).internal_object();
}

TXmlNode* FindChild(TXmlNode* Node, const std::string& Name) {
    for (TXmlNode* Child = FirstChild(Node); Child; Child = NextSibling(Child)) {
        if (Name == Wrap(Child).name())
            return Child;
    }
    return nullptr;
}

TXmlNode* ForceChild(TXmlNode* Node, const std::string& Name) {
    TXmlNode* Child = FindChild(Node, Name);
    return Child ? Child : AddChild(Node, Name);
}

TXmlNode* AddChild(TXmlNode* Node, const std::string& Name) {
    return Wrap(Node).append_child(Name.c_str()).internal_object();
}

std::string_view NodeName(TXmlNode* Node) {
    return Wrap(Node).name();
}

std::string GetNodeText(TXmlNode* Node) {
    std::string Text;
    AppendXmlText(Text, Wrap(Node));
    return Text;
}

void SetNodeText(TXmlNode* Node, std::string_view Text) {
    // Keeps text from being set on the document node or on none.
    if (IsXmlElement(Wrap(Node)))
        SetXmlText(Wrap(Node), Text);
}

TXmlAttribute* ForceAttribute(TXmlNode* Node, const std::string& Name) {
    pugi::xml_node Element = Wrap(Node);
    pugi::xml_attribute Attribute = Element.attribute(Name.c_str());
    if (!Attribute)
        Attribute = Element.append_attribute(Name.c_str());
    return Attribute.internal_object();
}

void SetAttributeValue(TXmlAttribute* Attribute, std::string_view Value) {
    pugi::xml_attribute(Attribute).set_value(Value.data(), Value.size());
}

std::string GetNamedValue(TXmlNode* Node, const std::string& Name) {
    // A child wins even when its text is empty; the attribute is then not looked at.
    if (TXmlNode* Child = FindChild(Node, Name))
        return GetNodeText(Child);
    return Wrap(Node).attribute(Name.c_str()).value();
}

void ForEachValue(TXmlNode* Node, const TXmlValueVisit& Visit) {
    // The next sibling is read only after the visit, so Visit must not remove the child it was
    // called for.
    for (TXmlNode* Child = FirstChild(Node); Child; Child = NextSibling(Child))
        Visit(Wrap(Child).name(), GetNodeText(Child));
    // Stepping from attribute to attribute costs less than the range of attributes() with its
    // iterators, each step a call into the library.
    for (pugi::xml_attribute Attribute = Wrap(Node).first_attribute(); Attribute;
         Attribute = Attribute.next_attribute())
        Visit(Attribute.name(), Attribute.value());
}

std::string GetPathValue(TXmlNode* Node, const std::vector<std::string>& Names) {
    if (Names.empty())
        return GetNodeText(Node);
    // Stops before the last name, which may be a child or an attribute: for {"a", "b", "c"} it
    // descends to a and then b, and GetNamedValue looks up c there.
    for (size_t Step = 0; Step + 1 < Names.size(); ++Step) {
        Node = FindChild(Node, Names[Step]);
        if (!Node)
            return {};
    }
    return GetNamedValue(Node, Names.back());
}

std::string AsXml(TXmlNode* Node) {
    const pugi::xml_node Start = Wrap(Node);
    TXmlWriter Writer;
    // The document node is no element itself, so its top-level elements are written one after
    // another, each at level 0. A null node matches neither branch and gives an empty text.
    if (Start.type() == pugi::node_document) {
        for (pugi::xml_node Top = XmlElementFrom(Start.first_child()); Top;
             Top = XmlElementFrom(Top.next_sibling()))
            Writer.AppendTree(Top);
    } else if (IsXmlElement(Start)) {
        Writer.AppendTree(Start);
    }
    return Writer.TakeText();
}
