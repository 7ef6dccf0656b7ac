#include "data/XmlDocument.h"

#include "data/Exceptions.h"
#include "data/XmlNodes.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

// No entity but ours is decoded, no line end converted, no comment, declaration or document type
// kept. Fragment mode keeps stray text outside the elements, so that it can be reported, and
// reads a text without elements as an empty document.
constexpr unsigned ParseOptions = pugi::parse_cdata | pugi::parse_wconv_attribute |
                                  pugi::parse_trim_pcdata | pugi::parse_fragment;

constexpr std::string_view DeclarationStart = "<?xml";
constexpr std::string_view DeclarationEnd = "?>";

// A declaration cut out of the text: the bytes from Position on in the buffer stood Shift bytes
// further on in the text.
struct TCut {
    size_t Position;
    size_t Shift;
};

// The next "<?xml" from From on, found through its "?": a "<" is everywhere in XML, a "?" is rare.
size_t FindDeclaration(std::string_view Text, size_t From) {
    for (size_t Mark = Text.find('?', From + 1); Mark != std::string_view::npos;
         Mark = Text.find('?', Mark + 1)) {
        if (Text.substr(Mark - 1).starts_with(DeclarationStart))
            return Mark - 1;
    }
    return std::string_view::npos;
}

// Copies Text to Buffer without its declarations. An unclosed one stays, for the parser to report.
std::vector<TCut> CopyWithoutDeclarations(std::string_view Text, std::string& Buffer) {
    std::vector<TCut> Cuts;
    Buffer.reserve(Text.size());
    size_t From = 0;
    for (;;) {
        const size_t Start = FindDeclaration(Text, From);
        if (Start == std::string_view::npos)
            break;
        const size_t End = Text.find(DeclarationEnd, Start + DeclarationStart.size());
        if (End == std::string_view::npos)
            break;
        Buffer.append(Text.substr(From, Start - From));
        From = End + DeclarationEnd.size();
        Cuts.push_back({Buffer.size(), From - Buffer.size()});
    }
    Buffer.append(Text.substr(From));
    return Cuts;
}

size_t TextOffset(size_t BufferOffset, const std::vector<TCut>& Cuts) {
    const auto After =
        std::upper_bound(Cuts.begin(), Cuts.end(), BufferOffset,
                         [](size_t Offset, const TCut& Cut) { return Offset < Cut.Position; });
    return After == Cuts.begin() ? BufferOffset : BufferOffset + std::prev(After)->Shift;
}

[[noreturn]] void RaiseXmlError(std::string_view Text, size_t Offset, std::string_view What) {
    const std::string_view Before = Text.substr(0, std::min(Offset, Text.size()));
    const size_t Line = static_cast<size_t>(std::count(Before.begin(), Before.end(), '\n')) + 1;
    const size_t LineStart = Before.rfind('\n') + 1; // 0 on the first line: npos + 1 wraps to 0
    const size_t Column = Before.size() - LineStart + 1;
    throw EXmlError("Invalid XML at line " + std::to_string(Line) + ", column " +
                    std::to_string(Column) + ": " + std::string(What));
}

// Whether Text may hold an attribute value in single quotes: a "'" whose nearest character before
// it, blanks aside, is "=". An apostrophe in a text or a value in double quotes is no such quote.
bool MayHoldSingleQuotedValue(std::string_view Text) {
    for (size_t Quote = Text.find('\''); Quote != std::string_view::npos;
         Quote = Text.find('\'', Quote + 1)) {
        const size_t Before = Text.substr(0, Quote).find_last_not_of(" \t\r\n");
        if (Before != std::string_view::npos && Text[Before] == '=')
            return true;
    }
    return false;
}

// The first attribute value holding a double quote, or null. Only a value in single quotes can
// hold one, and AsXml, which writes every value as it is between double quotes, could not write it
// back.
const char* ValueWithDoubleQuote(const pugi::xml_document& Tree) {
    const char* Found = nullptr;
    Tree.find_node([&Found](pugi::xml_node Node) {
        for (const pugi::xml_attribute Attribute : Node.attributes()) {
            if (std::strchr(Attribute.value(), '"') != nullptr) {
                Found = Attribute.value();
                return true;
            }
        }
        return false;
    });
    return Found;
}

} // namespace

TXmlDocument::TXmlDocument(std::string_view Text, TXmlDeclarations Declarations)
    : FTree(std::make_unique<pugi::xml_document>()) {
    std::vector<TCut> Cuts;
    if (Declarations == TXmlDeclarations::Remove)
        Cuts = CopyWithoutDeclarations(Text, FBuffer);
    else
        FBuffer.assign(Text);

    const pugi::xml_parse_result Result =
        FTree->load_buffer_inplace(FBuffer.data(), FBuffer.size(), ParseOptions,
                                   pugi::encoding_utf8); // bytes as they are: no conversion
    if (!Result)
        RaiseXmlError(Text, TextOffset(static_cast<size_t>(Result.offset), Cuts),
                      Result.description());
    for (const pugi::xml_node Child : FTree->children()) {
        if (IsXmlText(Child))
            RaiseXmlError(Text, TextOffset(static_cast<size_t>(Child.offset_debug()), Cuts),
                          "Text outside any element");
    }
    // Walking every attribute costs more than reading the text for quotes.
    if (!MayHoldSingleQuotedValue(Text))
        return;
    // Read in place, so the value lies in the buffer.
    if (const char* Value = ValueWithDoubleQuote(*FTree))
        RaiseXmlError(Text, TextOffset(static_cast<size_t>(Value - FBuffer.data()), Cuts),
                      "Double quote in an attribute value");
}

TXmlDocument::~TXmlDocument() = default;

TXmlNode* TXmlDocument::Node() const {
    return FTree->internal_object();
}
