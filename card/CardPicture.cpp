/*
 * Paints a card widget into an image, with an optional caption strip above it. All drawing is done
 * in design pixels and the painter's scale turns them into device pixels, so the strip and the
 * card grow together. CardPictureSize is the common source of the unscaled size.
 */
#include "card/CardPicture.h"

#include "platform/controls/FormFont.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace {

constexpr int CaptionHeight = 22;
constexpr int CaptionMargin = 8;
constexpr int CaptionFontSize = 13;
// The leather, gold and bone of the card's stat headings.
const QColor CaptionGround(92, 56, 34);
const QColor CaptionEdge(214, 170, 58);
const QColor CaptionText(240, 234, 214);

void DrawCaption(QPainter& Painter, int Width, const QString& Title) {
    const QRect Strip(0, 0, Width, CaptionHeight);
    Painter.fillRect(Strip, CaptionGround);
    Painter.fillRect(QRect(0, CaptionHeight - 2, Width, 2), CaptionEdge);
    QFont Font = FormFont(CaptionFontSize);
    Font.setBold(true);
    Painter.setFont(Font);
    Painter.setPen(CaptionText);
    // The title keeps clear of the margins and of the two edge rows at the bottom: a strip 483
    // wide leaves 467 for the text before it is elided.
    const QRect Text = Strip.adjusted(CaptionMargin, 0, -CaptionMargin, -2);
    Painter.drawText(Text, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(Font).elidedText(Title, Qt::ElideRight, Text.width()));
}

} // namespace

QSize CardPictureSize(QSize CardSize, bool Caption) {
    return Caption ? CardSize + QSize(0, CaptionHeight) : CardSize;
}

QImage DrawCardPicture(QWidget& Card, double Scale, bool Caption) {
    const QSize Size = CardPictureSize(Card.size(), Caption);
    // Rounding up keeps a fractional last column or row: 483 at scale 1.5 is 724.5 and becomes
    // 725.
    QImage Picture(static_cast<int>(std::ceil(Size.width() * Scale)),
                   static_cast<int>(std::ceil(Size.height() * Scale)), QImage::Format_RGB32);
    Picture.fill(Card.palette().window().color());
    {
        // Scaled by the painter: a painter takes no ratio below 1 from its device.
        QPainter Painter(&Picture);
        Painter.scale(Scale, Scale);
        Painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        if (Caption)
            DrawCaption(Painter, Size.width(), Card.windowTitle());
        Card.render(&Painter, QPoint(0, Caption ? CaptionHeight : 0));
    }
    // Set after the painter is gone: a ratio already on the image would scale the drawing a second
    // time.
    Picture.setDevicePixelRatio(Scale);
    return Picture;
}
