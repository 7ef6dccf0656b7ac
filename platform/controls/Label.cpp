/*
 * Draws a caption and keeps the label's size in step with it. The setters that affect measurement
 * end in AdjustBounds, which does nothing without automatic sizing and otherwise takes the new
 * size from TextSize. Painting and measuring share Displayed and, for wrapped text, TextFlags, so
 * the height reserved fits the lines drawn. Colours live in the widget's palette rather than in
 * fields.
 */
#include "platform/controls/Label.h"

#include "platform/system/AnsiString.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

namespace {

// Room enough for any text a label lays out.
constexpr int Unbounded = 1 << 20;

// Captions of the data layer break lines with CR LF.
QString Displayed(const QString& Caption) {
    QString Text = Caption;
    // The pair must go first: replacing single CRs before it would turn one CR LF into two line
    // breaks.
    return Text.replace("\r\n", "\n").replace('\r', '\n');
}

} // namespace

TLabel::TLabel(QWidget* Parent) : QWidget(Parent), TControl(static_cast<QWidget&>(*this)) {}

void TLabel::SetCaption(const std::string& Caption) {
    FCaption = FromAnsi(Caption);
    AdjustBounds();
    update();
}

// The lines before the last are kept as they wrap; the last takes what it can of the rest.
void TLabel::SetCaptionInLines(const std::string& Caption, int Lines) {
    const QString Text = FromAnsi(Caption);
    QTextLayout Layout(Text, font());
    QTextOption Wrapping;
    Wrapping.setWrapMode(QTextOption::WordWrap);
    Layout.setTextOption(Wrapping);
    Layout.beginLayout();
    int Kept = 0;
    bool More = false;
    for (int Line = 0; Line < Lines; ++Line) {
        QTextLine Laid = Layout.createLine();
        if (!Laid.isValid())
            break;
        Laid.setLineWidth(width());
        // Kept ends up where the last allowed line begins: with Lines = 3 it is the end of the
        // second line, with Lines = 1 it stays 0 and the whole text is elided as one line.
        if (Line < Lines - 1)
            Kept = Laid.textStart() + Laid.textLength();
        // Only the value from the last line laid out counts; it is true when text remains beyond
        // that line.
        More = Laid.textStart() + Laid.textLength() < Text.size();
    }
    Layout.endLayout();
    if (!More) {
        SetCaption(Caption);
        return;
    }
    const QString Rest = QFontMetrics(font()).elidedText(Text.mid(Kept), Qt::ElideRight, width());
    SetCaption(ToAnsi(Text.left(Kept) + Rest));
}

void TLabel::SetAlignment(Qt::Alignment Alignment) {
    FAlignment = Alignment;
    update();
}

void TLabel::SetAutoSize(bool AutoSize) {
    FAutoSize = AutoSize;
    AdjustBounds();
}

void TLabel::SetWordWrap(bool WordWrap) {
    FWordWrap = WordWrap;
    AdjustBounds();
    update();
}

void TLabel::SetTransparent(bool Transparent) {
    FTransparent = Transparent;
    update();
}

void TLabel::SetColor(const QColor& Color) {
    QPalette Colours = palette();
    Colours.setColor(QPalette::Window, Color);
    setPalette(Colours);
}

QColor TLabel::Color() const {
    return palette().color(QPalette::Window);
}

// The early return also asks for a palette of the label's own: a colour that is merely inherited
// may be equal now, yet would change with the parent's.
void TLabel::SetFontColor(const QColor& Color) {
    // A card's fill sets thousands of colours, mostly the one a label has; working out a palette
    // anew is dear.
    if (testAttribute(Qt::WA_SetPalette) && FontColor() == Color)
        return;
    QPalette Colours = palette();
    Colours.setColor(QPalette::WindowText, Color);
    setPalette(Colours);
}

QColor TLabel::FontColor() const {
    return palette().color(QPalette::WindowText);
}

int TLabel::TextFlags() const {
    return static_cast<int>(FAlignment) | Qt::AlignTop | Qt::TextExpandTabs |
           (FWordWrap ? Qt::TextWordWrap : 0);
}

// An empty caption still takes one line, as a blank would.
QSize TLabel::TextSize(int Width) const {
    const QString Text = FCaption.isEmpty() ? QString(" ") : Displayed(FCaption);
    const QFontMetrics Metrics(font());
    if (!FWordWrap)
        return Metrics.size(Qt::TextExpandTabs, Text);
    // The rectangle limits only the width; its height is large enough that the text's own height
    // comes back.
    return Metrics.boundingRect(QRect(0, 0, Width, Unbounded), TextFlags(), Text).size();
}

int TLabel::MeasuredHeight(int Width) const {
    return TextSize(Width).height();
}

void TLabel::AdjustBounds() {
    if (!FAutoSize)
        return;
    if (FWordWrap) {
        resize(width(), MeasuredHeight(width()));
        return;
    }
    const QSize Size = TextSize(width());
    // A right-aligned label at x 100, 80 wide, whose text needs 50 moves to 100 + 80 - 50 = 130,
    // so its right edge stays at 180. Other alignments keep the left edge.
    const int Left = FAlignment & Qt::AlignRight ? x() + width() - Size.width() : x();
    setGeometry(Left, y(), Size.width(), Size.height());
}

void TLabel::paintEvent(QPaintEvent* /*Event*/) {
    QPainter Painter(this);
    if (!FTransparent)
        Painter.fillRect(rect(), Color());
    Painter.setPen(FontColor());
    Painter.drawText(rect(), TextFlags(), Displayed(FCaption));
}

void TLabel::mouseMoveEvent(QMouseEvent* Event) {
    MouseMoved(*Event);
}

void TLabel::changeEvent(QEvent* Event) {
    if (Event->type() == QEvent::FontChange)
        AdjustBounds();
    // The base class must see the event too: it repaints on a palette change, and SetColor and
    // SetFontColor rely on that instead of calling update().
    QWidget::changeEvent(Event);
}
