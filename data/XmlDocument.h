#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
struct xml_attribute_struct;
struct xml_node_struct;
} // namespace pugi

// Nodes and attributes belong to their document and are handed out as raw pointers that callers
// pass back to the operations of XmlTree.h; a null pointer means "none".
using TXmlNode = pugi::xml_node_struct;
using TXmlAttribute = pugi::xml_attribute_struct;

// Whether "<?xml ... ?>" declarations are cut out of the text before it is read.
enum class TXmlDeclarations { Keep, Remove };

// An XML document read from text by the system's lexical rules: the bytes pass unchanged (no
// code-page conversion); attribute values stay as written, line breaks and tabs turned into
// blanks; element text is trimmed, whitespace-only text is dropped, and the rest of its rules
// apply when it is read (XmlNodes.h). Comments, document types and instructions are skipped. Text
// that is not well-formed raises EXmlError naming the line and column where reading failed.
//
// The document is the node whose children are the top-level elements.
class TXmlDocument {
public:
    TXmlDocument(std::string_view Text, TXmlDeclarations Declarations);
    ~TXmlDocument();
    TXmlDocument(const TXmlDocument&) = delete;
    TXmlDocument& operator=(const TXmlDocument&) = delete;

    TXmlNode* Node() const;

private:
    // Read in place: the tree's names and values point into this buffer.
    std::string FBuffer;
    std::unique_ptr<pugi::xml_document> FTree;
};
