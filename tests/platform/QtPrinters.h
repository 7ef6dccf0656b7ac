/*
 * Lets GoogleTest print Qt values readably when an assertion fails, by overloads it finds through
 * the argument's type; a test file has to include this header before comparing such values.
 */
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <ostream>

// Qt values as a failing test shows them.

inline void PrintTo(const QString& Text, std::ostream* Out) {
    *Out << '"' << Text.toStdString() << '"';
}

// Alpha is included, so colours differing only in opacity print differently.
inline void PrintTo(const QColor& Colour, std::ostream* Out) {
    *Out << Colour.name(QColor::HexArgb).toStdString();
}

inline void PrintTo(const QPoint& Point, std::ostream* Out) {
    *Out << '(' << Point.x() << ", " << Point.y() << ')';
}

inline void PrintTo(const QSize& Size, std::ostream* Out) {
    *Out << Size.width() << " x " << Size.height();
}

inline void PrintTo(const QRect& Rect, std::ostream* Out) {
    *Out << '(' << Rect.x() << ", " << Rect.y() << ") " << Rect.width() << " x " << Rect.height();
}
