/*
 * Decodes on a worker thread, which then posts Finish to the object's own thread, so FPicture
 * needs no lock as long as it is read after FFinished is set.
 */
#include "card/PhotographDecode.h"

#include "platform/system/JpegDecode.h"

#include <QMetaObject>

#include <utility>

TPhotographDecode::TPhotographDecode(QString Path, QByteArray Bytes, int MostScans)
    : FPath(std::move(Path)), FBytes(std::move(Bytes)) {
    FThread = std::jthread([this, MostScans](std::stop_token Stop) {
        FPicture = DecodeJpeg(FBytes, MostScans, Stop);
        if (!Stop.stop_requested())
            QMetaObject::invokeMethod(this, &TPhotographDecode::Finish, Qt::QueuedConnection);
    });
}

TPhotographDecode::~TPhotographDecode() = default;

void TPhotographDecode::Wait() {
    if (FThread.joinable())
        FThread.join();
    // The join makes FPicture readable here; a Finish already posted still emits Done later.
    FFinished = true;
}

void TPhotographDecode::Finish() {
    FFinished = true;
    emit Done();
}
