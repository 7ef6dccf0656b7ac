#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QByteArray;
class TPhotographDecode;

// The photographs of the player's pics folder. Each file is read and looked at (see TJpegFrame)
// when a card asks for it; one that passes is decoded on a thread of its own, and the card shows
// it once it is decoded. The photographs asked for last are kept, decoded or decoding; an older
// one's decode is stopped.
class TPlayerPhotographs : public QObject {
    Q_OBJECT

public:
    TPlayerPhotographs();
    ~TPlayerPhotographs() override;

    // The photograph in the file at Path; nothing while it is being decoded,
    // its decode started if it was not. A file that is no complete JPEG picture of at most
    // 4096 x 4096 pixels and 256 scans raises EInvalidGraphic, and one that cannot be read (a
    // folder, a pipe) EFOpenError, each naming the file.
    std::optional<QImage> Find(const QString& Path);
    // Blocks until every decode has ended, for callers that have nothing else to do meanwhile.
    void Wait();

signals:
    // The photograph of the file at Path is decoded, or refused by the decoder: Find gives it now.
    void Decoded(const QString& Path);

private:
    TPhotographDecode& DecodeOf(const QString& Path, const QByteArray& Bytes);
    void LetOldestGo();

    std::vector<std::unique_ptr<TPhotographDecode>> FDecodes; // the latest asked for first
};
