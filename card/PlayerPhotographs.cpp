#include "card/PlayerPhotographs.h"

#include "card/PhotographDecode.h"

#include "data/Exceptions.h"
#include "data/FileText.h"
#include "platform/system/AnsiString.h"
#include "platform/system/JpegFrame.h"

#include <QByteArray>
#include <QFile>
#include <QSize>

#include <algorithm>
#include <string>

namespace {

// A player's photograph beyond this on either side is refused before it is decoded: a card
// shows 153 x 153 pixels of it, and a file that claims 30,000 x 30,000 would ask for 3.6 GB.
constexpr int LargestPhotograph = 4096;
// Such a photograph, stored as a JPEG of the best quality, takes a few megabytes.
constexpr TReadLimit PhotographLimit{16 << 20, "a photograph takes"};
// The decoder goes over the whole frame for every scan, even one of a few bytes: a file of
// thousands of scans keeps it busy for minutes. Progressive encoders write about ten (libjpeg's
// scripts at most 18, for CMYK); 256 leave room for any other script of theirs and keep the
// worst file within a second or two of the decoder's thread.
constexpr int MostScans = 256;

// The saver draws its shown card and its next one with one card window, and each may wait for
// its photograph.
constexpr size_t KeptDecodes = 2;

// The whole file, as the data layer reads every file of the player's. Its name holds only the
// figure number's characters, which read the same in either code page.
QByteArray FileBytes(const QString& Path) {
    return QByteArray::fromStdString(
        LoadFileText(QFile::encodeName(Path).toStdString(), PhotographLimit));
}

std::string SizeText(QSize Size) {
    return std::to_string(Size.width()) + " x " + std::to_string(Size.height());
}

// What the markers tell is enough to refuse a file before the decoder spends time or memory on
// it.
void CheckFrame(const QByteArray& Bytes, const std::string& Name) {
    const std::optional<TJpegFrame> Frame = ReadJpegFrame(Bytes);
    if (!Frame)
        throw EInvalidGraphic("Invalid JPG picture in " + Name);
    if (Frame->Size.width() > LargestPhotograph || Frame->Size.height() > LargestPhotograph)
        throw EInvalidGraphic("Oversized JPG picture in " + Name + ": " + SizeText(Frame->Size) +
                              " pixels, at most " +
                              SizeText({LargestPhotograph, LargestPhotograph}));
    if (!Frame->Complete)
        throw EInvalidGraphic("Incomplete JPG picture in " + Name);
    if (Frame->Scans > MostScans)
        throw EInvalidGraphic("Invalid JPG picture in " + Name + ": " +
                              std::to_string(Frame->Scans) + " scans, at most " +
                              std::to_string(MostScans));
}

} // namespace

TPlayerPhotographs::TPlayerPhotographs() = default;

TPlayerPhotographs::~TPlayerPhotographs() = default;

std::optional<QImage> TPlayerPhotographs::Find(const QString& Path) {
    const std::string Name = ToAnsi(Path);
    const QByteArray Bytes = FileBytes(Path);
    CheckFrame(Bytes, Name);
    const TPhotographDecode& Decode = DecodeOf(Path, Bytes);
    if (!Decode.Finished())
        return std::nullopt;
    if (Decode.Picture().isNull())
        throw EInvalidGraphic("Invalid JPG picture in " + Name);
    return Decode.Picture();
}

void TPlayerPhotographs::Wait() {
    for (const std::unique_ptr<TPhotographDecode>& Decode : FDecodes)
        Decode->Wait();
}

// A file whose bytes changed since is decoded anew.
TPhotographDecode& TPlayerPhotographs::DecodeOf(const QString& Path, const QByteArray& Bytes) {
    const auto Found = std::find_if(FDecodes.begin(), FDecodes.end(), [&](const auto& Decode) {
        return Decode->Path() == Path && Decode->Bytes() == Bytes;
    });
    if (Found != FDecodes.end()) {
        std::rotate(FDecodes.begin(), Found, Found + 1);
        return *FDecodes.front();
    }
    auto Decode = std::make_unique<TPhotographDecode>(Path, Bytes, MostScans);
    connect(Decode.get(), &TPhotographDecode::Done, this, [this, Path] { emit Decoded(Path); });
    FDecodes.insert(FDecodes.begin(), std::move(Decode));
    if (FDecodes.size() > KeptDecodes)
        LetOldestGo();
    return *FDecodes.front();
}

// The oldest decode may be telling of its end right now, to a card that asks for another
// photograph in turn: it stops at once but goes once that is over, or with the photographs.
void TPlayerPhotographs::LetOldestGo() {
    TPhotographDecode* Oldest = FDecodes.back().release();
    FDecodes.pop_back();
    Oldest->disconnect(this);
    Oldest->Stop();
    Oldest->setParent(this);
    Oldest->deleteLater();
}
