#include "platform/system/JpegFrame.h"

#include <cstdint>

namespace {

constexpr uint8_t MarkerPrefix = 0xFF;
constexpr uint8_t StartOfImage = 0xD8;
constexpr uint8_t EndOfImage = 0xD9;
constexpr uint8_t StartOfScan = 0xDA;

uint8_t ByteAt(const QByteArray& Bytes, qsizetype At) {
    return static_cast<uint8_t>(Bytes[At]);
}

int WordAt(const QByteArray& Bytes, qsizetype At) {
    return ByteAt(Bytes, At) << 8 | ByteAt(Bytes, At + 1);
}

bool IsRestart(uint8_t Marker) {
    return Marker >= 0xD0 && Marker <= 0xD7;
}

// Markers without a segment: the restart markers and TEM.
bool StandsAlone(uint8_t Marker) {
    return IsRestart(Marker) || Marker == 0x01;
}

// SOF0 to SOF15, less the three markers that share their range: DHT, JPG and DAC.
bool StartsFrame(uint8_t Marker) {
    return Marker >= 0xC0 && Marker <= 0xCF && Marker != 0xC4 && Marker != 0xC8 && Marker != 0xCC;
}

// Where the marker that ends the entropy-coded data starting at From stands. Inside the data a
// 0xFF is followed by 0 (a data byte), a restart marker or another 0xFF (fill); anything else
// ends it. The size of Bytes when the data runs to the end.
qsizetype EndOfEntropyData(const QByteArray& Bytes, qsizetype From) {
    for (qsizetype At = Bytes.indexOf(char(MarkerPrefix), From); At >= 0 && At + 1 < Bytes.size();
         At = Bytes.indexOf(char(MarkerPrefix), At + 1)) {
        const uint8_t Next = ByteAt(Bytes, At + 1);
        if (Next != 0x00 && Next != MarkerPrefix && !IsRestart(Next))
            return At;
    }
    return Bytes.size();
}

} // namespace

// Walks the markers from segment to segment, as the decoder does: bytes between segments are
// skipped (the decoder only warns about them), a segment is passed by its length, and a scan by
// its entropy-coded data.
std::optional<TJpegFrame> ReadJpegFrame(const QByteArray& Bytes) {
    if (Bytes.size() < 2 || ByteAt(Bytes, 0) != MarkerPrefix || ByteAt(Bytes, 1) != StartOfImage)
        return std::nullopt;
    TJpegFrame Frame;
    for (qsizetype At = 2;;) {
        At = Bytes.indexOf(char(MarkerPrefix), At);
        if (At < 0)
            return Frame;
        while (At < Bytes.size() && ByteAt(Bytes, At) == MarkerPrefix)
            ++At;
        if (At >= Bytes.size())
            return Frame;
        const uint8_t Marker = ByteAt(Bytes, At++);
        if (Marker == EndOfImage) {
            Frame.Complete = true;
            return Frame;
        }
        // A zero after the prefix is a data byte astray, which the decoder skips too.
        if (Marker == 0x00 || StandsAlone(Marker))
            continue;
        if (At + 2 > Bytes.size())
            return Frame;
        const int Length = WordAt(Bytes, At);
        if (Length < 2 || (StartsFrame(Marker) && Length < 8))
            return std::nullopt;
        if (At + Length > Bytes.size())
            return Frame;
        if (StartsFrame(Marker))
            Frame.Size = QSize(WordAt(Bytes, At + 5), WordAt(Bytes, At + 3));
        At += Length;
        if (Marker == StartOfScan) {
            ++Frame.Scans;
            At = EndOfEntropyData(Bytes, At);
        }
    }
}
