// The reader of a JPEG file's markers, which looks at every photograph of a player's pics folder
// before the decoder gets it, against what a walk over the markers must give however the bytes
// run.

#include "FuzzCheck.h"

#include "platform/system/JpegFrame.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

bool Same(const std::optional<TJpegFrame>& One, const std::optional<TJpegFrame>& Other) {
    if (!One || !Other)
        return One.has_value() == Other.has_value();
    return One->Size == Other->Size && One->Complete == Other->Complete &&
           One->Scans == Other->Scans;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const QByteArray Bytes(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    const std::optional<TJpegFrame> Frame = ReadJpegFrame(Bytes);
    const bool StartsAsJpeg = Size >= 2 && Data[0] == 0xFF && Data[1] == 0xD8;
    FuzzCheck(StartsAsJpeg || !Frame, "only a file that begins with SOI is read");
    if (!Frame)
        return 0;
    FuzzCheck(!Frame->Size.isValid() ||
                  (Frame->Size.width() <= 0xFFFF && Frame->Size.height() <= 0xFFFF),
              "a frame header gives sides of sixteen bits");
    // The walk ends at the end-of-image marker: what follows it is never looked at.
    if (Frame->Complete)
        FuzzCheck(Same(ReadJpegFrame(Bytes + QByteArray("\xFF\x00\xFF\xC0\x00", 5)), Frame),
                  "bytes after the end-of-image marker change nothing");
    // A file cut short is read as far as it goes: never refused where the whole one is taken,
    // and never found to hold more scans.
    if (Size > 2) {
        const std::optional<TJpegFrame> Shorter = ReadJpegFrame(Bytes.left(Bytes.size() - 1));
        FuzzCheck(Shorter.has_value(), "a file cut short of one byte is still read");
        FuzzCheck(Shorter->Scans <= Frame->Scans, "a file cut short holds no more scans");
    }
    FuzzCheck(Frame->Scans <= static_cast<int>(Size / 4), "each scan takes a marker segment");
    return 0;
}
