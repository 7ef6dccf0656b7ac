#pragma once

#include "data/FigListMaster.h"
#include "tests/data/MasterText.h"
#include "tests/platform/JpegScans.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <cstddef>
#include <cstdlib>

// Photographs of the player's that keep the decoder busy, in a pics folder of a test's own, and
// how a card shows one. Needs MASTER_XML, the master data the program carries.

constexpr QRgb PhotographGrey = 0xa0a0a4; // Qt::gray
// Most of the card's 153 x 153 pixels of such a photograph.
constexpr size_t GreyPhotographShown = 150 * 150;

// A plain grey picture of 4096 x 4096 pixels, as a progressive JPEG file of Scans scans: each scan
// past the tenth repeats the last, a refinement of the brightness of every block. Such a scan
// holds a few bytes, and each costs the decoder a pass over all the frame's blocks.
inline QByteArray GreyPhotograph(int Scans) {
    QImage Picture(4096, 4096, QImage::Format_RGB32);
    Picture.fill(PhotographGrey);
    return WithLastScanRepeated(ProgressiveJpeg(Picture), Scans - 10);
}

// Whether Pixel (0xRRGGBB) is of the grey the photograph decodes to.
inline bool IsPhotographGrey(unsigned long Pixel) {
    const auto Near = [](int One, int Other) { return std::abs(One - Other) <= 4; };
    const QRgb Colour = static_cast<QRgb>(Pixel);
    return Near(qRed(Colour), qRed(PhotographGrey)) &&
           Near(qGreen(Colour), qGreen(PhotographGrey)) &&
           Near(qBlue(Colour), qBlue(PhotographGrey));
}

// Puts a grey photograph of Scans scans into Folder's pics folder for every master figure;
// false when it cannot.
inline bool PutGreyPhotographs(const QString& Folder, int Scans) {
    if (!QDir(Folder).mkpath("pics"))
        return false;
    const QByteArray Bytes = GreyPhotograph(Scans);
    const TFigListMaster Master(MasterFileText(MASTER_XML));
    for (int Index = Master.LowIndex(); Index <= Master.HighIndex(); ++Index) {
        QFile File(QDir(Folder).filePath(
            "pics/" + QString::fromStdString(Master.FigureAt(Index)->GetNumber() + ".jpg")));
        if (!File.open(QIODevice::WriteOnly) || File.write(Bytes) != Bytes.size())
            return false;
    }
    return true;
}
