/*
 * Exercises the XML tree from text to nodes and back: parsing, walking, value lookup, editing,
 * writing and error messages. Tables of TextCase and ErrorCase feed the parameterized suites,
 * while single tests cover what takes several calls on one tree. ParseXmlText returns an owning
 * pointer and nodes are plain pointers reached through it, so a test keeps the document in a local
 * or a fixture member for as long as it uses its nodes. The file tests share one path in the
 * temporary directory, which is cleared after each of them.
 */
#include "data/XmlTree.h"

#include "data/Exceptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using testing::StrEq;
using testing::ThrowsMessage;

// Name becomes part of the gtest name, so it must be unique within its table and hold only
// letters, digits and underscores. Want is the whole written document in one suite and a single
// value in the other.
struct TextCase {
    const char* Name;
    const char* Have;
    const char* Want;
};

void PrintTo(const TextCase& Case, std::ostream* Out) {
    *Out << '"' << Case.Have << '"';
}

// The root element of Text written back.
std::string RoundTrip(const std::string& Text) {
    // A document without elements has a null first child, which AsXml writes as an empty string,
    // so blank input would give "" here.
    const auto Document = ParseXmlText(Text);
    return AsXml(FirstChild(Document->Node()));
}

class XmlRoundTrip : public testing::TestWithParam<TextCase> {};

TEST_P(XmlRoundTrip, WritesTheDocumentInTheListFileLayout) {
    EXPECT_EQ(RoundTrip(GetParam().Have), GetParam().Want);
}

// The layout is two blanks per level, CR LF after each line and the short form for an empty
// element; an element with text alone stays on one line. In ReferencesKeptAsWritten, &quot; in
// text is not resolved on reading, so its ampersand is plain text and comes out as &amp;quot;,
// while the same reference in an attribute is untouched.
INSTANTIATE_TEST_SUITE_P(
    Documents, XmlRoundTrip,
    testing::Values(
        TextCase{"EmptyElement", "<army/>", "<army/>\r\n"},
        TextCase{"EmptyElementWithEndTag", "<army></army>", "<army/>\r\n"},
        TextCase{"ListFileWithDeclaration",
                 "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"
                 "<army><figure id=\"R001\" count=\"2\"/><figure id=\"W014\" count=\"1\"/></army>",
                 "<army>\r\n"
                 "  <figure count=\"2\" id=\"R001\"/>\r\n"
                 "  <figure count=\"1\" id=\"W014\"/>\r\n"
                 "</army>\r\n"},
        TextCase{"NestedElementsIndented",
                 "<a>\n<b>\n<c x=\"1\">deep</c>\n<d/>\n</b>\n<e>t</e>\n</a>",
                 "<a>\r\n"
                 "  <b>\r\n"
                 "    <c x=\"1\">deep</c>\r\n"
                 "    <d/>\r\n"
                 "  </b>\r\n"
                 "  <e>t</e>\r\n"
                 "</a>\r\n"},
        // sorted ignoring case; names equal but for case keep their order
        TextCase{"AttributesSortedIgnoringCase",
                 "<a zeta=\"1\" Beta=\"2\" b=\"3\" alpha=\"4\" B=\"5\"/>",
                 "<a alpha=\"4\" b=\"3\" B=\"5\" Beta=\"2\" zeta=\"1\"/>\r\n"},
        // text references come back as written; attribute values are written as they are
        TextCase{"ReferencesKeptAsWritten",
                 "<a v=\"&amp;&quot;&#65;\">x &amp; &lt;y&gt; &quot;</a>",
                 "<a v=\"&amp;&quot;&#65;\">x &amp; &lt;y&gt; &amp;quot;</a>\r\n"},
        // the text of an element with children is kept, on its own line
        TextCase{"TextBesideChildrenOnItsOwnLine", "<a>lead<b/>tail</a>",
                 "<a>\r\n  lead tail\r\n  <b/>\r\n</a>\r\n"},
        TextCase{"CdataWrittenAsText", "<a><![CDATA[<x>\r\n]]></a>", "<a>&lt;x&gt;\r\n</a>\r\n"},
        // comments, document types and instructions are dropped
        TextCase{"CommentsAndInstructionsDropped",
                 "<!DOCTYPE a><!-- c --><a><?pi x?><b/><!-- c --></a>",
                 "<a>\r\n  <b/>\r\n</a>\r\n"}),
    [](const testing::TestParamInfo<TextCase>& Info) { return Info.param.Name; });

// Each case has a value "v": an attribute or a child element's text (GetNamedValue).
class XmlLexicalRules : public testing::TestWithParam<TextCase> {};

TEST_P(XmlLexicalRules, ReadsValuesByTheLexicalRules) {
    const auto Document = ParseXmlText(GetParam().Have);
    EXPECT_EQ(GetNamedValue(FirstChild(Document->Node()), "v"), GetParam().Want);
}

// Each CR LF, lone CR, lone LF or tab turns into one blank, and only the ends are trimmed: CR LF,
// CR LF, tab between a and b gives three blanks. A child element or comment between two pieces of
// text adds a blank, but CDATA and instructions do not, hence "one two three" against "xy". Blanks
// inside CDATA survive at the ends too. Attribute values get the same blanks for breaks, but are
// neither trimmed nor resolved.
INSTANTIATE_TEST_SUITE_P(
    Texts, XmlLexicalRules,
    testing::Values(
        TextCase{"LineBreaksAndTabsBecomeSpaces", "<t><v>  one\r\ntwo\rthree\nfour\tfive  </v></t>",
                 "one two three four five"},
        TextCase{"RunsOfBreaksAreNotCollapsed", "<t><v>a\r\n\r\n\tb</v></t>", "a   b"},
        TextCase{"OnlyAmpLtGtReferencesResolved",
                 "<t><v>&amp;&lt;&gt;&quot;&apos;&#65;&#x41;</v></t>",
                 "&<>&quot;&apos;&#65;&#x41;"},
        TextCase{"ReferencesResolvedOnce", "<t><v>&amp;lt; &amp</v></t>", "&lt; &amp"},
        TextCase{"BlankTextIsEmpty", "<t><v> \r\n\t </v></t>", ""},
        TextCase{"CdataKeptVerbatim", "<t><v><![CDATA[ a\r\n&amp;<b> ]]></v></t>",
                 " a\r\n&amp;<b> "},
        TextCase{"TextAndCdataJoined", "<t><v>a <![CDATA[b]]></v></t>", "a b"},
        TextCase{"InstructionsDropped", "<t><v>x<?xml version=\"1.0\"?>y</v></t>", "xy"},
        TextCase{"TextPiecesJoinedBySpaces", "<t><v>one<w/>two<!-- c -->three</v></t>",
                 "one two three"},
        TextCase{"AttributeReferencesKept", "<t v=\"&amp;&lt;&#65;\"/>", "&amp;&lt;&#65;"},
        TextCase{"AttributeWithGreaterSign", "<t v=\"a>b\" w=\"c\"/>", "a>b"},
        TextCase{"AttributeBreaksBecomeSpacesUntrimmed", "<t v=\" a\r\nb\rc\nd\te \"/>",
                 " a b c d e "},
        TextCase{"AttributeOnItsOwnLine", "<t\r\n\tv=\"1\"\r\n/>", "1"},
        TextCase{"NamesAreCaseSensitive", "<t V=\"upper\"><V>upper</V></t>", ""}),
    [](const testing::TestParamInfo<TextCase>& Info) { return Info.param.Name; });

TEST(XmlTree, PassesWindows1252BytesUnchanged) {
    std::string High;
    // The counter is an int because a char could not hold a value above 0xFF to end the loop.
    for (int Byte = 0x80; Byte <= 0xFF; ++Byte)
        High += static_cast<char>(Byte);
    // Already in the layout AsXml produces, final CR LF included, so the written text can be
    // compared with the input itself.
    const std::string Text = "<m n=\"" + High + "\">" + High + "</m>\r\n";
    const auto Document = ParseXmlText(Text);
    TXmlNode* Root = FirstChild(Document->Node());
    EXPECT_EQ(GetNodeText(Root), High);
    EXPECT_EQ(GetNamedValue(Root, "n"), High);
    EXPECT_EQ(AsXml(Root), Text);
}

// Walking steps over text, so "text" and "more" do not show up between the elements. A second
// top-level element is accepted and is the sibling of the first. FindChild takes the first of
// several equal names and minds the case.
TEST(XmlTree, WalksChildElementsInDocumentOrder) {
    const auto Document = ParseXmlText("<first>text<a/>more<b/><a x=\"2\"/></first><second/>");
    TXmlNode* First = FirstChild(Document->Node());
    std::string Names;
    for (TXmlNode* Child = FirstChild(First); Child; Child = NextSibling(Child))
        Names.append(NodeName(Child)).append(" ");
    EXPECT_EQ(Names, "a b a ");
    EXPECT_EQ(NodeName(NextSibling(First)), "second");
    EXPECT_EQ(NextSibling(NextSibling(First)), nullptr);
    EXPECT_EQ(FindChild(First, "a"), FirstChild(First));
    EXPECT_EQ(FindChild(First, "A"), nullptr);
    EXPECT_EQ(FindChild(First, "text"), nullptr);
}

// None of these inputs raises an error, so a null first child is the only sign that nothing was
// read. Text that is not blank raises an error instead, as the TextOnly case shows.
TEST(XmlTree, BlankTextGivesAnEmptyDocument) {
    for (const char* Text : {"", " \r\n ", "<?xml version=\"1.0\"?>\r\n"}) {
        const auto Document = ParseXmlText(Text);
        EXPECT_EQ(FirstChild(Document->Node()), nullptr) << '"' << Text << '"';
    }
}

// The name "name" stands for two children and an attribute, and LEFT and TOP occur at different
// places with different values, so a lookup that picks the wrong one returns a visibly wrong text.
class XmlNamedValues : public testing::Test {
protected:
    std::unique_ptr<TXmlDocument> Document =
        ParseXmlText("<config LEFT=\"9\" name=\"attribute\">"
                     "<name>first</name><name>second</name>"
                     "<Form1 LEFT=\"5\" TOP=\"6\"><TOP>7</TOP></Form1>"
                     "</config>");
    // Must stay below Document: members are initialized in the order of their declaration, and
    // this one reads the parsed tree.
    TXmlNode* Root = FirstChild(Document->Node());
};

// A missing name and an empty value both read as "", so a caller cannot tell them apart by the
// result. Case counts: "left" does not find LEFT.
TEST_F(XmlNamedValues, AChildElementComesBeforeTheAttribute) {
    EXPECT_EQ(GetNamedValue(Root, "name"), "first");
    EXPECT_EQ(GetNamedValue(Root, "LEFT"), "9");
    EXPECT_EQ(GetNamedValue(Root, "left"), "");
    EXPECT_EQ(GetNamedValue(Root, "missing"), "");
}

// One pass visits every child and then every attribute; the first visit of each name finds what a
// lookup of the name finds.
TEST_F(XmlNamedValues, OnePassFindsWhatEachLookupFinds) {
    // The callback receives views; copying them into strings keeps Found independent of how long
    // the viewed text lasts.
    std::vector<std::pair<std::string, std::string>> Found;
    ForEachValue(Root, [&](std::string_view Name, std::string_view Value) {
        Found.emplace_back(std::string(Name), std::string(Value));
    });
    // Only direct children are visited: Form1 appears with its own empty text, and the TOP inside
    // it does not appear at all.
    EXPECT_THAT(Found, testing::ElementsAre(testing::Pair("name", "first"),
                                            testing::Pair("name", "second"),
                                            testing::Pair("Form1", ""), testing::Pair("LEFT", "9"),
                                            testing::Pair("name", "attribute")));
    std::set<std::string> Named;
    for (const auto& [Name, Value] : Found) {
        // insert reports true only for a name not met before, so the later values "second" and
        // "attribute" are skipped and "first" is the one compared with the lookup.
        if (Named.insert(Name).second) {
            EXPECT_EQ(GetNamedValue(Root, Name), Value) << Name;
        }
    }
}

// Form1 has TOP both as a child with 7 and as an attribute with 6, and the child wins as in
// GetNamedValue. The path LEFT, TOP is empty because LEFT is only an attribute of the root and so
// cannot be stepped through.
TEST_F(XmlNamedValues, APathFallsBackToAnAttributeOnItsLastStepOnly) {
    EXPECT_EQ(GetPathValue(Root, {"Form1", "TOP"}), "7");
    EXPECT_EQ(GetPathValue(Root, {"Form1", "LEFT"}), "5");
    EXPECT_EQ(GetPathValue(Root, {"Form2", "LEFT"}), "");
    EXPECT_EQ(GetPathValue(Root, {"LEFT", "TOP"}), "");
    EXPECT_EQ(GetPathValue(Root, {"name"}), "first");
    EXPECT_EQ(GetPathValue(Root, {"Form1", "TOP", "x"}), "");
}

TEST(XmlTree, BuildsAListDocument) {
    const auto Document = ParseXmlText("<army/>");
    TXmlNode* Army = FirstChild(Document->Node());
    for (const char* Id : {"R001", "W014"}) {
        TXmlNode* Figure = AddChild(Army, "figure");
        SetAttributeValue(ForceAttribute(Figure, "id"), Id);
        SetAttributeValue(ForceAttribute(Figure, "count"), "1");
    }
    // Finds the count that the loop set on the first figure and overwrites it, where a second
    // attribute of that name would show in the output. Although id was set first, count is written
    // first because of the sorting.
    SetAttributeValue(ForceAttribute(FirstChild(Army), "count"), "2");
    EXPECT_EQ(AsXml(Army), "<army>\r\n"
                           "  <figure count=\"2\" id=\"R001\"/>\r\n"
                           "  <figure count=\"1\" id=\"W014\"/>\r\n"
                           "</army>\r\n");
    // The document node has no line of its own, so writing it gives just the text of its one root.
    EXPECT_EQ(AsXml(Document->Node()), AsXml(Army));
}

// Asking twice for Form2 must return the same node; only the AddChild call makes the second Form2
// in the output. Names differing in case are separate, so "Top" is added beside "TOP" and leaves
// its value 1 alone.
TEST(XmlTree, ForceFindsOrAppendsWhileAddAlwaysAppends) {
    const auto Document = ParseXmlText("<config><Form1 TOP=\"1\"/></config>");
    TXmlNode* Root = FirstChild(Document->Node());
    EXPECT_EQ(ForceChild(Root, "Form1"), FirstChild(Root));
    TXmlNode* Form2 = ForceChild(Root, "Form2");
    EXPECT_EQ(ForceChild(Root, "Form2"), Form2);
    AddChild(Root, "Form2");
    EXPECT_EQ(ForceAttribute(FirstChild(Root), "TOP"), ForceAttribute(FirstChild(Root), "TOP"));
    SetAttributeValue(ForceAttribute(FirstChild(Root), "Top"), "2");
    EXPECT_EQ(AsXml(Root), "<config>\r\n"
                           "  <Form1 TOP=\"1\" Top=\"2\"/>\r\n"
                           "  <Form2/>\r\n"
                           "  <Form2/>\r\n"
                           "</config>\r\n");
}

TEST(XmlTree, SetTextIsWrittenWithReferencesAndReadBackUnchanged) {
    const auto Document = ParseXmlText("<config><a>old</a><b/></config>");
    TXmlNode* Root = FirstChild(Document->Node());
    SetNodeText(FindChild(Root, "a"), "R&D <b> & more");
    SetNodeText(FindChild(Root, "b"), "new");
    // Attribute values are written as given, so the caller supplies any references itself; text
    // set by SetNodeText is plain and gets its references from AsXml. Reading mirrors this, which
    // is why both values come back equal.
    SetAttributeValue(ForceAttribute(Root, "v"), "a&amp;<b>");
    EXPECT_EQ(GetNodeText(FindChild(Root, "a")), "R&D <b> & more");
    const std::string Written = AsXml(Root);
    EXPECT_EQ(Written, "<config v=\"a&amp;<b>\">\r\n"
                       "  <a>R&amp;D &lt;b&gt; &amp; more</a>\r\n"
                       "  <b>new</b>\r\n"
                       "</config>\r\n");

    // Parsing the written text again shows that the two halves agree: a double conversion in
    // either would leave &amp;amp; or a lost ampersand.
    const auto Reread = ParseXmlText(Written);
    EXPECT_EQ(GetNamedValue(FirstChild(Reread->Node()), "a"), "R&D <b> & more");
    EXPECT_EQ(GetNamedValue(FirstChild(Reread->Node()), "v"), "a&amp;<b>");
}

TEST(XmlTree, SetTextReplacesEveryPieceAndEmptyTextRemovesIt) {
    const auto Document = ParseXmlText("<a>one<b/>two</a>");
    TXmlNode* Root = FirstChild(Document->Node());
    // The line break stays as set, whereas the parser would have turned it into a blank.
    SetNodeText(Root, "line one\r\nline two");
    EXPECT_EQ(GetNodeText(Root), "line one\r\nline two");
    // The element had text before and after its child. If a later piece survived, the output would
    // have more than "new" on the text line.
    SetNodeText(Root, "new");
    EXPECT_EQ(AsXml(Root), "<a>\r\n  new\r\n  <b/>\r\n</a>\r\n");
    // Empty text takes the text line away altogether instead of leaving a blank one, and the child
    // stays in place.
    SetNodeText(Root, "");
    EXPECT_EQ(GetNodeText(Root), "");
    EXPECT_EQ(AsXml(Root), "<a>\r\n  <b/>\r\n</a>\r\n");
}

// These calls accept null, so the result of a failed lookup can be passed straight on and ends as
// null or "".
TEST(XmlTree, NoneReadsAsNothing) {
    EXPECT_EQ(FirstChild(nullptr), nullptr);
    EXPECT_EQ(FindChild(nullptr, "a"), nullptr);
    EXPECT_EQ(GetNamedValue(nullptr, "a"), "");
    EXPECT_EQ(AsXml(nullptr), "");
}

// A parser that called itself for each level would need 200000 nested frames here, enough to
// exhaust a usual stack. Releasing the document at the end of the test meets the same depth, so
// that must not recurse per level either. AsXml is not called on this tree.
TEST(XmlTree, ReadsDeepNestingWithoutRecursion) {
    constexpr int Depth = 200000;
    std::string Text;
    for (int Level = 0; Level < Depth; ++Level)
        Text += "<n>";
    Text += "bottom";
    for (int Level = 0; Level < Depth; ++Level)
        Text += "</n>";
    const auto Document = ParseXmlText(Text);
    TXmlNode* Node = Document->Node();
    for (int Level = 0; Level < Depth; ++Level)
        Node = FirstChild(Node);
    EXPECT_EQ(GetNodeText(Node), "bottom");
}

// Message is the complete text of the exception, compared character for character, so any change
// of wording or position has to be made here too.
struct ErrorCase {
    const char* Name;
    const char* Text;
    const char* Message;
};

void PrintTo(const ErrorCase& Case, std::ostream* Out) {
    *Out << '"' << Case.Text << '"';
}

class XmlErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(XmlErrors, RaiseAnErrorNamingWhereAndWhat) {
    EXPECT_THAT([&] { ParseXmlText(GetParam().Text); },
                ThrowsMessage<EXmlError>(StrEq(GetParam().Message)));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, XmlErrors,
    testing::Values(
        ErrorCase{"UnclosedElement", "<a>",
                  "Invalid XML at line 1, column 3: Start-end tags mismatch"},
        ErrorCase{"UnclosedNestedElement", "<a>\r\n  <b>\r\n</a>",
                  "Invalid XML at line 3, column 3: Start-end tags mismatch"},
        ErrorCase{"WrongEndTagAfterDeclaration", "<?xml version=\"1.0\"?>\r\n<a></b>",
                  "Invalid XML at line 2, column 6: Start-end tags mismatch"},
        ErrorCase{"WrongEndTagAfterInstruction", "<?xml version=\"1.0\"?><a><?xml?></b>",
                  "Invalid XML at line 1, column 34: Start-end tags mismatch"},
        ErrorCase{"UnquotedAttribute", "<a b=1/>",
                  "Invalid XML at line 1, column 6: Error parsing element attribute"},
        ErrorCase{"UnterminatedAttribute", "<a b=\"1/>",
                  "Invalid XML at line 1, column 7: Error parsing element attribute"},
        ErrorCase{"UnterminatedTag", "<a",
                  "Invalid XML at line 1, column 2: Could not determine tag type"},
        ErrorCase{"EndTagOnly", "</a>", "Invalid XML at line 1, column 3: Start-end tags mismatch"},
        ErrorCase{"UnterminatedCdata", "<a><![CDATA[x</a>",
                  "Invalid XML at line 1, column 17: Error parsing CDATA section"},
        ErrorCase{"UnterminatedDeclaration", "<?xml <a/>",
                  "Invalid XML at line 1, column 10: Error parsing document "
                  "declaration/processing instruction"},
        // a value that AsXml, writing it as it is in double quotes, could not write back
        ErrorCase{"DoubleQuoteInSingleQuotedValue", "<a>\r\n  <b v='1' w='say \"hi\"'/></a>",
                  "Invalid XML at line 2, column 15: Double quote in an attribute value"},
        ErrorCase{"DoubleQuoteAfterBlanksAroundTheEquals", "<a>it's <b v = '\"'/></a>",
                  "Invalid XML at line 1, column 17: Double quote in an attribute value"},
        ErrorCase{"DoubleQuoteAfterALineBreak", "<a v=\"'\" w=\r\n\t'x\"'/>",
                  "Invalid XML at line 2, column 3: Double quote in an attribute value"},
        ErrorCase{"TextOnly", "hello", "Invalid XML at line 1, column 1: Text outside any element"},
        ErrorCase{"TextAfterTheRoot", "<a/>\r\nrest",
                  "Invalid XML at line 2, column 1: Text outside any element"}),
    [](const testing::TestParamInfo<ErrorCase>& Info) { return Info.param.Name; });

// The path is the same for each test, so removing the file afterwards is what lets the next one
// start without it. Removing a file that was never written is no error.
class XmlFile : public testing::Test {
protected:
    std::filesystem::path FileName = std::filesystem::path(testing::TempDir()) / "XmlTreeTest.xml";

    // The temporary stream is closed at the end of the statement, so the bytes are on disk before
    // LoadXmlFile opens the file. Binary mode keeps CR LF as given.
    void Write(const std::string& Text) { std::ofstream(FileName, std::ios::binary) << Text; }
    void TearDown() override { std::filesystem::remove(FileName); }
};

// The byte E9 comes back as it stands: the encoding named in the declaration leads to no
// conversion.
TEST_F(XmlFile, LoadsAFileWithADeclaration) {
    Write("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<config>\r\n  "
          "<lastarmy>my\xE9.xml</lastarmy>\r\n</config>\r\n");
    const auto Document = LoadXmlFile(FileName.string(), {1 << 20, "a test file takes"});
    EXPECT_EQ(GetNamedValue(FirstChild(Document->Node()), "lastarmy"), "my\xE9.xml");
}

// Nothing is written first, so the file does not exist when it is opened.
TEST_F(XmlFile, AnUnreadableFileRaisesTheFileOpenError) {
    EXPECT_THAT(
        [&] {
            LoadXmlFile(FileName.string(), {1 << 20, "a test file takes"});
        },
        ThrowsMessage<EFOpenError>(StrEq("Cannot open file " + FileName.string())));
}

// The position is the same as for parsed text; loading only puts the file name in front.
TEST_F(XmlFile, AMalformedFileIsNamedInTheError) {
    Write("<army>\r\n<figure id=\"R001\">\r\n</army>\r\n");
    EXPECT_THAT(
        [&] {
            LoadXmlFile(FileName.string(), {1 << 20, "a test file takes"});
        },
        ThrowsMessage<EXmlError>(StrEq(
            FileName.string() + ": Invalid XML at line 3, column 3: Start-end tags mismatch")));
}

} // namespace
