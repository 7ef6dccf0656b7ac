#include "tests/platform/QtPrinters.h"

#include "platform/controls/FormFont.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

// The faces the forms were laid out in are not on Linux; Liberation Sans has their widths.
TEST(FormFont, TheFormFacesResolveToLiberationSans) {
    for (const QString Face : {"MS Sans Serif", "Arial"}) {
        const QFont Font = FormFont(11, Face);
        EXPECT_EQ(Font.families().first(), Face);
        EXPECT_EQ(QFontInfo(Font).family(), "Liberation Sans") << Face.toStdString();
        EXPECT_EQ(QFontInfo(Font).pixelSize(), 11);
    }
    EXPECT_EQ(FormFont(16).families().first(), "MS Sans Serif");
}

} // namespace
