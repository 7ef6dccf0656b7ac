/*
 * Checks how a text label sizes, wraps, shortens and paints its caption. Each test starts from a
 * fresh red form holding one small label, changes the label's settings and then reads back its
 * geometry, caption or pixels. Expected sizes come from QFontMetrics on the label's current font,
 * so they hold whatever font the label has. The painting tests render the whole form, because a
 * transparent label shows only through what lies behind it.
 */
#include "tests/platform/Rendered.h"

#include "platform/controls/Label.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

class Label : public testing::Test {
protected:
    Label() {
        Form.resize(300, 200);
        Form.setAutoFillBackground(true);
        Form.setPalette(QPalette(Qt::red));
        Caption.setGeometry(100, 20, 50, 10);
    }

    // The room Text takes in the label's font, as Qt lays it out.
    QSize TextSize(const QString& Text) const { return QFontMetrics(Caption.font()).size(0, Text); }
    int LineHeight() const { return QFontMetrics(Caption.font()).height(); }

    QWidget Form;
    // The form is the parent and deletes the label, so the fixture must not.
    TLabel& Caption = *new TLabel(&Form);
};

TEST_F(Label, SizesItselfToItsCaption) {
    Caption.SetCaption("Hello world");
    EXPECT_EQ(Caption.Caption(), "Hello world");
    EXPECT_EQ(Caption.geometry(), QRect(QPoint(100, 20), TextSize("Hello world")));
    EXPECT_EQ(Caption.height(), LineHeight());
}

TEST_F(Label, ARightAlignedLabelKeepsItsRightEdge) {
    Caption.SetAlignment(Qt::AlignRight);
    Caption.SetCaption("12");
    // QRect::right() is left + width - 1: the starting label gives 100 + 50 - 1 = 149, which must
    // survive the change of width.
    EXPECT_EQ(Caption.geometry().right(), 149);
    EXPECT_EQ(Caption.width(), TextSize("12").width());
}

TEST_F(Label, AnEmptyCaptionStillTakesALine) {
    Caption.SetCaption("");
    EXPECT_EQ(Caption.height(), LineHeight());
}

TEST_F(Label, WithoutAutomaticSizingKeepsItsSize) {
    // Goes first: with automatic sizing still on, the new caption would already change the
    // geometry.
    Caption.SetAutoSize(false);
    Caption.SetCaption("A rather long caption that would need more room");
    QFont Large = Caption.font();
    Large.setPixelSize(30);
    Caption.setFont(Large);
    EXPECT_EQ(Caption.geometry(), QRect(100, 20, 50, 10));
}

TEST_F(Label, ANewFontResizesIt) {
    Caption.SetCaption("Hello");
    QFont Large = Caption.font();
    Large.setPixelSize(30);
    Caption.setFont(Large);
    EXPECT_EQ(Caption.size(), TextSize("Hello"));
    EXPECT_EQ(Caption.height(), LineHeight());
}

// Wrapped, the label keeps its width and grows downwards; line breaks of the data layer (CR LF)
// count once.
TEST_F(Label, AWrappedLabelGrowsToItsLinesInItsWidth) {
    Caption.SetWordWrap(true);
    Caption.SetCaption("one two three four five six seven eight");
    EXPECT_EQ(Caption.width(), 50);
    EXPECT_GT(Caption.height(), 2 * LineHeight());
    EXPECT_EQ(Caption.height(), Caption.MeasuredHeight(50));
    EXPECT_LT(Caption.MeasuredHeight(1000), Caption.MeasuredHeight(50));
    EXPECT_EQ(Caption.MeasuredHeight(1000), LineHeight());

    // Were CR and LF counted separately, there would be an empty line between the letters and the
    // height would be three lines.
    Caption.SetCaption("a\r\nb");
    EXPECT_EQ(Caption.height(), 2 * LineHeight());
}

// A caption kept to its lines: one that fits stays as it is; a longer one ends its last line in
// an ellipsis, which the caption holds as it is drawn.
TEST_F(Label, KeepsACaptionToItsLinesWithAnEllipsis) {
    Caption.SetWordWrap(true);
    Caption.SetAutoSize(false);
    Caption.resize(130, 10);
    const std::string Fits = "Magic Blast, Magic Immunity";
    Caption.SetCaptionInLines(Fits, 2);
    EXPECT_EQ(Caption.Caption().toStdString(), Fits);

    Caption.SetCaptionInLines("Magic Blast, Magic Enhancement, Magic Immunity, Flame Lightning", 2);
    const QString Shown = Caption.Caption();
    EXPECT_TRUE(Shown.startsWith("Magic Blast, Magic")) << Shown.toStdString();
    EXPECT_TRUE(Shown.endsWith(QChar(0x2026))) << Shown.toStdString();
    // Measured on the shortened caption: the ellipsis must fit within the second line and not
    // spill onto a third.
    EXPECT_EQ(Caption.MeasuredHeight(130), 2 * LineHeight());

    Caption.SetCaptionInLines("Magic Blast, Magic Enhancement", 1);
    EXPECT_TRUE(Caption.Caption().endsWith(QChar(0x2026)));
    EXPECT_EQ(Caption.MeasuredHeight(130), LineHeight());
}

TEST_F(Label, FillsItselfUnlessTransparent) {
    Caption.SetAutoSize(false);
    Caption.SetColor(Qt::white);
    // The pixel lies one right of and one below the label's corner at (100, 20).
    EXPECT_EQ(Rendered(Form).pixelColor(101, 21), Qt::white);
    Caption.SetTransparent(true);
    EXPECT_EQ(Rendered(Form).pixelColor(101, 21), Qt::red);
}

TEST_F(Label, TakesItsParentsColourUntilGivenItsOwn) {
    EXPECT_EQ(Caption.Color(), Qt::red);
    Caption.SetColor(Qt::white);
    EXPECT_EQ(Caption.Color(), Qt::white);
}

TEST_F(Label, WritesInItsFontColour) {
    Caption.SetAutoSize(false);
    Caption.resize(60, 40);
    Caption.SetColor(Qt::white);
    Caption.SetFontColor(Qt::blue);
    // Four single bytes, one to a letter; they are not valid UTF-8, so Text() must decode them by
    // a one-byte code page.
    Caption.SetCaption("\xE9\xE9\xE9\xE9");
    EXPECT_EQ(Caption.TextColor(), Qt::blue);
    EXPECT_EQ(Caption.Text(), QString::fromUtf8("éééé"));
    const QImage Shown = Rendered(Form).copy(Caption.geometry());
    // Counts pixels with more blue than red. The white ground has equal parts and the red form has
    // no blue, so neither counts, while smoothed letter edges such as (128, 128, 255) do.
    int Blue = 0;
    for (int Y = 0; Y < Shown.height(); ++Y)
        for (int X = 0; X < Shown.width(); ++X)
            Blue += Shown.pixelColor(X, Y).blue() > Shown.pixelColor(X, Y).red();
    EXPECT_GT(Blue, 0);
}

} // namespace
