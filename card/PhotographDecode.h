#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>

#include <thread>

// One photograph of the player's, decoded on a thread of its own, so that the program answers
// input and termination requests while it decodes. It tells when it is done on the thread that
// made it. Destroying it stops the decode, within a row of blocks, and waits for the thread.
class TPhotographDecode : public QObject {
    Q_OBJECT

public:
    // Decodes Bytes, the content of the file at Path, refusing more than MostScans scans.
    TPhotographDecode(QString Path, QByteArray Bytes, int MostScans);
    ~TPhotographDecode() override;

    const QString& Path() const { return FPath; }
    const QByteArray& Bytes() const { return FBytes; }

    // Whether the decode has ended; until then there is no picture.
    bool Finished() const { return FFinished; }
    // The photograph; null when the decoder refused the file.
    const QImage& Picture() const { return FPicture; }
    // Blocks until the decode has ended, for callers that have nothing else to do meanwhile.
    void Wait();
    // Asks the decode to stop: it ends soon after, without a picture and without telling.
    void Stop() { FThread.request_stop(); }

signals:
    // The decode ended; Finished() says so from now on.
    void Done();

private:
    void Finish();

    const QString FPath;
    const QByteArray FBytes;
    // Written by the decode's thread only, read here only once it has finished.
    QImage FPicture;
    bool FFinished = false;
    // Last, so that it stops and is joined before the rest goes.
    std::jthread FThread;
};
