#pragma once

#include <QByteArray>
#include <QSize>

#include <optional>

// What the markers of a JPEG file tell without decoding a pixel. The decoder fills the rows of a
// file that was cut short with grey and reports success, and it sets aside memory for the whole
// frame before it reads a row; a caller that has to refuse either file asks here first.
struct TJpegFrame {
    QSize Size;            // from the frame header; invalid when none comes before the end
    bool Complete = false; // the file runs to its end-of-image marker
};

// Nothing when Bytes do not begin as a JPEG file does, or a marker segment is malformed.
std::optional<TJpegFrame> ReadJpegFrame(const QByteArray& Bytes);
