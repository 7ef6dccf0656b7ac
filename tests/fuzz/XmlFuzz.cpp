// XML text: parse it, walk every element, write it with AsXml and read that text again. The second
// parse must succeed and give the same document, whose AsXml is therefore the same text. The one
// change allowed is the reader's: AsXml writes all text as text, so text of a CDATA section comes
// back with its line breaks and tabs as blanks and its ends trimmed, as any text is read.

#include "FuzzCheck.h"

#include "data/Exceptions.h"
#include "data/XmlTree.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The document's elements, gathered with a stack of their own so that deep nesting cannot
// exhaust this one's.
std::vector<TXmlNode*> Elements(TXmlNode* Document) {
    std::vector<TXmlNode*> Found;
    std::vector<TXmlNode*> Pending{Document};
    while (!Pending.empty()) {
        TXmlNode* Node = Pending.back();
        Pending.pop_back();
        for (TXmlNode* Child = FirstChild(Node); Child; Child = NextSibling(Child)) {
            Found.push_back(Child);
            Pending.push_back(Child);
        }
    }
    return Found;
}

// The first value ForEachValue offers under each name must be what GetNamedValue finds under it.
void CheckNamedValues(TXmlNode* Element) {
    std::set<std::string> Named;
    ForEachValue(Element, [Element, &Named](std::string_view Name, std::string_view Value) {
        if (Named.insert(std::string(Name)).second)
            FuzzCheck(GetNamedValue(Element, std::string(Name)) == Value,
                      "ForEachValue's first value of a name agrees with GetNamedValue");
    });
    if (TXmlNode* First = FirstChild(Element))
        GetPathValue(Element, {std::string(NodeName(First)), std::string(NodeName(First))});
}

bool IsReadAsBlank(char C) {
    return C == ' ' || C == '\t' || C == '\r' || C == '\n';
}

// What the reader makes of Text written as text: its blanks, tabs and line breaks trimmed at
// either end, and inside each line break (CR LF, CR or LF) and each tab a blank.
std::string ReadAsText(std::string_view Text) {
    while (!Text.empty() && IsReadAsBlank(Text.front()))
        Text.remove_prefix(1);
    while (!Text.empty() && IsReadAsBlank(Text.back()))
        Text.remove_suffix(1);
    std::string Read;
    for (size_t Index = 0; Index < Text.size(); ++Index) {
        if (Text.substr(Index).starts_with("\r\n"))
            ++Index;
        Read += IsReadAsBlank(Text[Index]) ? ' ' : Text[Index];
    }
    return Read;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    std::string Written;
    std::string Expected;
    try {
        const auto Document = ParseXmlText({reinterpret_cast<const char*>(Data), Size});
        const std::vector<TXmlNode*> All = Elements(Document->Node());
        for (TXmlNode* Element : All)
            CheckNamedValues(Element);
        Written = AsXml(Document->Node());
        for (TXmlNode* Element : All)
            SetNodeText(Element, ReadAsText(GetNodeText(Element)));
        Expected = AsXml(Document->Node());
    } catch (const Exception&) {
        return 0;
    }
    try {
        FuzzCheck(AsXml(ParseXmlText(Written)->Node()) == Expected,
                  "what AsXml writes reads back to the same document");
    } catch (const Exception&) {
        FuzzCheck(false, "what AsXml writes parses again");
    }
    return 0;
}
