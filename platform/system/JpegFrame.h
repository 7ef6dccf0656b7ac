#pragma once

#include <QByteArray>
#include <QSize>

#include <optional>

// What the markers of a JPEG file tell without decoding a pixel. The decoder fills the rows of a
// file that was cut short with grey and reports success, it sets aside memory for the whole
// frame before it reads a row, and it goes over the whole frame for each scan, however few bytes
// the scan holds; a caller that has to refuse such a file asks here first.
struct TJpegFrame {
    QSize Size;            // from the frame header; invalid when none comes before the end
    bool Complete = false; // the file runs to its end-of-image marker
    int Scans = 0;         // start-of-scan markers
};

// Nothing when Bytes do not begin as a JPEG file does, or a marker segment is malformed.
std::optional<TJpegFrame> ReadJpegFrame(const QByteArray& Bytes);
