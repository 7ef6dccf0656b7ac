/*
 * Builds a font whose families are tried in order until one is found.
 */
#include "platform/controls/FormFont.h"

#include <QStringList>

QFont FormFont(int PixelSize, const QString& Face) {
    QFont Font;
    Font.setFamilies({Face, "Liberation Sans", "Arimo", "Nimbus Sans", "Helvetica"});
    Font.setPixelSize(PixelSize);
    return Font;
}
