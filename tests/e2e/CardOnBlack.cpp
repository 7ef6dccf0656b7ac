/*
 * Finds the card in a screenshot as the bounding rectangle of its pixels that are not nearly
 * black.
 */
#include "CardOnBlack.h"

namespace {

bool IsBlack(QRgb Pixel) {
    return qRed(Pixel) < 16 && qGreen(Pixel) < 16 && qBlue(Pixel) < 16;
}

} // namespace

QRect NotBlack(const QImage& Shot) {
    QRect Found;
    for (int Y = 0; Y < Shot.height(); ++Y)
        for (int X = 0; X < Shot.width(); ++X)
            if (!IsBlack(Shot.pixel(X, Y)))
                Found |= QRect(X, Y, 1, 1);
    return Found;
}

std::optional<QRect> CardIn(const QImage& Shot) {
    const QRect Found = NotBlack(Shot);
    if (Found.isNull() || Found == Shot.rect())
        return std::nullopt;
    return Found;
}

bool AllBlack(const QImage& Shot) {
    // An image without pixels would otherwise pass as black, since nothing is found in it.
    return !Shot.isNull() && NotBlack(Shot).isNull();
}
