/*
 * Builds a font from families tried in order, sized in pixels, not points.
 */
#include "host/FormFont.h"

#include <QStringList>

QFont FormFont(int PixelSize) {
    QFont Font;
    Font.setFamilies({"MS Sans Serif", "Arial", "Liberation Sans", "Nimbus Sans", "Helvetica"});
    Font.setPixelSize(PixelSize);
    return Font;
}
