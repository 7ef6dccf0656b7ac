#pragma once

#include <QByteArray>

// The JPEG file Bytes with the size its frame header (baseline) states set to Width x Height; the
// picture data stays as it is.
inline QByteArray Claiming(QByteArray Bytes, int Width, int Height) {
    const qsizetype Header = Bytes.indexOf("\xFF\xC0");
    Bytes[Header + 5] = char(Height >> 8);
    Bytes[Header + 6] = char(Height & 0xFF);
    Bytes[Header + 7] = char(Width >> 8);
    Bytes[Header + 8] = char(Width & 0xFF);
    return Bytes;
}
