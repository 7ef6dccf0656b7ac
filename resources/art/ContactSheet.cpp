/*
 * Arranges pictures in rows with their names beneath and saves the sheet as PNG. Compose goes
 * through the list twice: first to find every place, because the sheet's height is known only
 * after the last row, then to paint. The two lists match by index. Sizes are in units, so a
 * picture takes the same room whatever density it was drawn at.
 */
#include "ContactSheet.h"

#include "ArtPaint.h"

#include "data/Exceptions.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int SheetWidth = 1800;
constexpr int Gap = 8;
constexpr int LabelHeight = 12;

// Top-left corner and shown size of a picture, without its label.
struct TPlace {
    QPoint At;
    QSize Shown;
};

// The abilities list leaves out a circle bitmap's bottom-left colour; the sheet shows the card's
// colour there, as the list would.
QImage AsShownOnTheCard(const TArtPicture& Picture) {
    if (Picture.Type != TResourceType::BITMAP || !Picture.Name.contains("CIRCLE"))
        return Picture.Image;
    QImage Shown = Picture.Image.convertToFormat(QImage::Format_RGB32);
    // Read before the loop starts to overwrite pixels. Every pixel of exactly this colour is
    // replaced, including those inside the circle.
    const QRgb Transparent = Shown.pixel(0, Shown.height() - 1);
    for (int Y = 0; Y < Shown.height(); ++Y)
        for (int X = 0; X < Shown.width(); ++X)
            if (Shown.pixel(X, Y) == Transparent)
                Shown.setPixel(X, Y, ArtColour::Parchment.rgb());
    return Shown;
}

} // namespace

// Small pictures are doubled and wide ones reduced: 32 x 32 becomes 64 x 64, while 1024 x 945
// becomes 320 x 295.
QSize TContactSheet::ShownSize(const QImage& Picture) {
    const QSize Size = Picture.deviceIndependentSize().toSize();
    if (Size.width() <= 32 && Size.height() <= 32)
        return Size * 2;
    if (Size.width() > 320)
        return Size.scaled(320, 320, Qt::KeepAspectRatio);
    return Size;
}

QImage TContactSheet::Compose(const std::vector<TArtPicture>& Pictures) {
    std::vector<TPlace> Places;
    QPoint At(Gap, Gap);
    int RowHeight = 0;
    const QFontMetrics Metrics(ArtFont(9, false));
    for (const TArtPicture& Picture : Pictures) {
        const QSize Shown = ShownSize(Picture.Image);
        // The wider of picture and name sets the step, so neighbouring names do not run into each
        // other.
        const int Width = std::max(Shown.width(), Metrics.horizontalAdvance(Picture.Name));
        // The right limit is 1792: a picture 320 wide that would start at 1500 reaches 1820 and
        // opens a new row.
        if (At.x() + Width > SheetWidth - Gap) {
            At = QPoint(Gap, At.y() + RowHeight + LabelHeight + Gap);
            RowHeight = 0;
        }
        Places.push_back({At, Shown});
        At.rx() += Width + Gap;
        RowHeight = std::max(RowHeight, Shown.height());
    }
    // Adds the last row, which no wrap has counted. An empty list still gives a sheet 28 units
    // high.
    QImage Sheet =
        NewPicture(SheetWidth, At.y() + RowHeight + LabelHeight + Gap, QColor(60, 60, 64));
    QPainter Painter;
    StartPainter(Painter, Sheet);
    Painter.setFont(ArtFont(9, false));
    for (size_t I = 0; I < Pictures.size(); ++I) {
        const TPlace& Place = Places[I];
        Painter.drawImage(QRect(Place.At, Place.Shown), AsShownOnTheCard(Pictures[I]));
        Painter.setPen(QColor(230, 230, 230));
        // The point is the text's baseline, 10 units under the picture and inside the 12 reserved
        // for the label.
        Painter.drawText(QPoint(Place.At.x(), Place.At.y() + Place.Shown.height() + 10),
                         Pictures[I].Name);
    }
    return Sheet;
}

void TContactSheet::Save(const std::vector<TArtPicture>& Pictures, const QString& Path) {
    if (!Compose(Pictures).save(Path, "PNG"))
        throw EFCreateError(Path.toStdString());
}
