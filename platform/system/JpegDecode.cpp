#include "platform/system/JpegDecode.h"

#include <QSysInfo>

#include <csetjmp>
#include <cstdio>
#include <utility>

#include <jpeglib.h>

namespace {

// What libjpeg's callbacks reach through the decompressor's client data.
struct TDecoding {
    jpeg_decompress_struct Info{};
    jpeg_error_mgr Errors{};
    jpeg_progress_mgr Progress{};
    std::jmp_buf GiveUp{};
    int MostScans = 0;
    std::stop_token Stop;
};

TDecoding& DecodingOf(j_common_ptr Info) {
    return *static_cast<TDecoding*>(Info->client_data);
}

// Libjpeg's errors end the decode: it must not go on after one, and it does not return.
[[noreturn]] void GiveUp(j_common_ptr Info) {
    std::longjmp(DecodingOf(Info).GiveUp, 1);
}

// Warnings would go to standard error; the decoder goes on after them.
void Quiet(j_common_ptr /*Info*/) {}

// Called before each row of blocks of every scan is decoded, and before each output row.
void LookIn(j_common_ptr Info) {
    const TDecoding& Decoding = DecodingOf(Info);
    if (Decoding.Stop.stop_requested() || Decoding.Info.input_scan_number > Decoding.MostScans)
        GiveUp(Info);
}

// The bytes of QImage::Format_RGB32, a 32-bit word 0xffRRGGBB, in memory order.
constexpr J_COLOR_SPACE Rgb32 =
    QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;

bool HoldsInks(const jpeg_decompress_struct& Info) {
    return Info.jpeg_color_space == JCS_CMYK || Info.jpeg_color_space == JCS_YCCK;
}

// Libjpeg gives CMYK pixels as stored, which is inverted in the files that Adobe's programs write,
// the common ones: a byte is the share of white the ink leaves. Converted in place, as each pixel
// takes four bytes either way.
void InksToRgb(uchar* Row, JDIMENSION Width) {
    for (JDIMENSION X = 0; X < Width; ++X) {
        const uchar* Inks = Row + 4 * X;
        const int Black = Inks[3];
        reinterpret_cast<QRgb*>(Row)[X] =
            qRgb(Inks[0] * Black / 255, Inks[1] * Black / 255, Inks[2] * Black / 255);
    }
}

// Decodes into Picture, which the caller holds: libjpeg leaves this function by a long jump, over
// nothing that would need destroying. False when it gave up.
bool DecodeInto(TDecoding& Decoding, const QByteArray& Bytes, QImage& Picture) {
    jpeg_decompress_struct& Info = Decoding.Info;
    if (setjmp(Decoding.GiveUp))
        return false;
    jpeg_create_decompress(&Info);
    Info.progress = &Decoding.Progress;
    jpeg_mem_src(&Info, reinterpret_cast<const unsigned char*>(Bytes.constData()),
                 static_cast<unsigned long>(Bytes.size()));
    jpeg_read_header(&Info, TRUE);
    Info.out_color_space = HoldsInks(Info) ? JCS_CMYK : Rgb32;
    jpeg_start_decompress(&Info);
    Picture = QImage(static_cast<int>(Info.output_width), static_cast<int>(Info.output_height),
                     QImage::Format_RGB32);
    if (Picture.isNull())
        return false;
    while (Info.output_scanline < Info.output_height) {
        JSAMPROW Row = Picture.scanLine(static_cast<int>(Info.output_scanline));
        jpeg_read_scanlines(&Info, &Row, 1);
        if (Info.out_color_space == JCS_CMYK)
            InksToRgb(Row, Info.output_width);
    }
    jpeg_finish_decompress(&Info);
    return true;
}

} // namespace

QImage DecodeJpeg(const QByteArray& Bytes, int MostScans, std::stop_token Stop) {
    TDecoding Decoding;
    Decoding.MostScans = MostScans;
    Decoding.Stop = std::move(Stop);
    Decoding.Info.err = jpeg_std_error(&Decoding.Errors);
    Decoding.Errors.error_exit = GiveUp;
    Decoding.Errors.output_message = Quiet;
    Decoding.Progress.progress_monitor = LookIn;
    Decoding.Info.client_data = &Decoding;
    QImage Picture;
    const bool Decoded = DecodeInto(Decoding, Bytes, Picture);
    // Also after a failure half-way through the creation: libjpeg frees what it holds.
    jpeg_destroy_decompress(&Decoding.Info);
    return Decoded ? Picture : QImage();
}
