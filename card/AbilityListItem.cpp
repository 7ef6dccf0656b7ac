/*
 * Paints a list row from the ability's look: background first, then the icon, then the text over
 * what is left of the row. The pen and font are settled before the text is measured, and they stay
 * changed on Canvas afterwards, as does the smoothing hint.
 */
#include "card/AbilityListItem.h"

#include "card/CardImages.h"
#include "data/AbilityLook.h"
#include "platform/controls/Image.h"

#include <QPainter>

#include <string_view>

namespace {

struct TListColour {
    std::string_view Word;
    QColor Background;
};

constexpr TListColour ListColours[] = {
    {"green", QColor(194, 253, 193)},  {"red", QColor(253, 186, 176)},
    {"blue", QColor(187, 235, 253)},   {"black", QColor(128, 128, 128)},
    {"yellow", QColor(243, 252, 186)}, {"grey", QColor(192, 192, 192)},
    {"orange", QColor(253, 222, 166)},
};

} // namespace

QColor AbilityListColour(TFigStats Ability) {
    const std::string_view Word = AbilityLook(Ability).Colour;
    for (const TListColour& Colour : ListColours)
        if (Colour.Word == Word)
            return Colour.Background;
    // A colour word without an entry in the table gives an invalid QColor.
    return {};
}

void DrawAbilityItem(QPainter& Canvas, const QRect& Rect, TFigStats Ability, const QString& Text,
                     bool Selected) {
    const TAbilityLook Look = AbilityLook(Ability);
    Canvas.fillRect(Rect, AbilityListColour(Ability));
    QPen Pen = Canvas.pen();
    // White text goes before selection: a selected item with that look stays white and is told
    // apart by its bold font alone.
    if (Look.WhiteText())
        Pen.setColor(Qt::white);
    else if (Selected)
        Pen.setColor(Qt::black);
    Canvas.setPen(Pen);
    if (Selected) {
        QFont Bold = Canvas.font();
        Bold.setBold(true);
        Canvas.setFont(Bold);
    }

    QImage Bitmap;
    // The result can be ignored, since a missing bitmap leaves the substitute picture in Bitmap.
    LoadResourceBitmap(Bitmap, AbilityBitmapName(Ability));
    const QRect Icon(Rect.left(), Rect.top(), Rect.height(), Rect.height());
    // A bitmap of twice the pixels is drawn at the list's scale, which may lie between.
    Canvas.setRenderHint(QPainter::SmoothPixmapTransform);
    Canvas.drawImage(Icon, Look.Circle ? WithoutBottomLeftColour(Bitmap) : Bitmap);

    // In a row 200 wide and 16 high the icon takes 16, so the text starts at 20 and has 180 pixels
    // before it is cut.
    const QRect TextRect = Rect.adjusted(Icon.width() + 4, 0, 0, 0);
    const QString Shown = Canvas.fontMetrics().elidedText(Text, Qt::ElideRight, TextRect.width());
    Canvas.drawText(TextRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, Shown);
}
