/*
 * Checks a read-only text box filled by adding texts: its list of lines and its plain text must
 * match, whichever line breaks a text holds. Long lines wrap at the box's width, so it needs no
 * horizontal scroll bar.
 */
#include "tests/platform/QtPrinters.h"

#include "platform/controls/Memo.h"

#include <gtest/gtest.h>

namespace {

TEST(Memo, HoldsTheLinesAddedToIt) {
    TMemo Memo;
    EXPECT_TRUE(Memo.Lines().isEmpty());
    Memo.AddLine("Fortune favours the bold.");
    Memo.AddLine("");
    Memo.AddLine(" - Virgil");
    EXPECT_EQ(Memo.Lines(), (QStringList{"Fortune favours the bold.", "", " - Virgil"}));
    EXPECT_EQ(Memo.toPlainText(), "Fortune favours the bold.\n\n - Virgil");
    Memo.ClearLines();
    // The list tells an empty memo from one holding a single empty line; the plain text is "" for
    // both.
    EXPECT_TRUE(Memo.Lines().isEmpty());
    EXPECT_EQ(Memo.toPlainText(), "");
}

TEST(Memo, ATextWithLineBreaksAddsALineForEachPart) {
    TMemo Memo;
    // CR LF, LF and CR each end a line, with CR LF as one break, so three breaks give four lines.
    Memo.AddLine("Rules:\r\nfirst\nsecond\rthird \xE9");
    EXPECT_EQ(Memo.Lines(),
              (QStringList{"Rules:", "first", "second", QString::fromUtf8("third é")}));
    EXPECT_EQ(Memo.Text(), Memo.toPlainText());
}

TEST(Memo, IsAReadOnlyBoxWithAVerticalScrollBar) {
    TMemo Memo;
    EXPECT_TRUE(Memo.isReadOnly());
    EXPECT_EQ(Memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(Memo.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(Memo.lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

} // namespace
