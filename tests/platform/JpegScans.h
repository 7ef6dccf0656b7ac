#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>

// Picture as a progressive JPEG file, as Qt's writer makes it: libjpeg's script writes ten scans
// for a colour picture, the last one refining the brightness of every block.
inline QByteArray ProgressiveJpeg(const QImage& Picture) {
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    QImageWriter Writer(&Buffer, "JPG");
    Writer.setProgressiveScanWrite(true);
    Writer.write(Picture);
    return Bytes;
}

// The JPEG file Bytes with its last scan, marker segment and data, repeated Times times before
// its end-of-image marker. The decoder takes each repeat for one more refinement and goes over
// the whole frame again, however few bytes the scan holds.
inline QByteArray WithLastScanRepeated(const QByteArray& Bytes, int Times) {
    const qsizetype End = Bytes.size() - 2;
    const qsizetype LastScan = Bytes.lastIndexOf("\xFF\xDA");
    const QByteArray Scan = Bytes.mid(LastScan, End - LastScan);
    QByteArray Result = Bytes.left(End);
    for (int Repeat = 0; Repeat < Times; ++Repeat)
        Result += Scan;
    return Result + Bytes.mid(End);
}
