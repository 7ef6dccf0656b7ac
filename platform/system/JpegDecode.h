#pragma once

#include <QByteArray>
#include <QImage>

#include <stop_token>

// Decodes a JPEG file with the system's libjpeg, in a way that another thread can stop: a large
// progressive file takes the decoder seconds, and a program that ends must not wait for it.
// Libjpeg looks in after each row of blocks it decodes, and gives up at once when asked to.

// The picture in Bytes as 32-bit RGB, as Qt's JPEG reader gives it: as stored, whatever
// orientation its Exif data give. Null when Bytes are no JPEG picture the decoder takes, when they
// hold more than MostScans scans, or when Stop was requested meanwhile. Warnings about damaged data
// are no failure: the decoder fills what it misses, as Qt's reader does.
QImage DecodeJpeg(const QByteArray& Bytes, int MostScans, std::stop_token Stop);
