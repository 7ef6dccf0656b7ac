#pragma once

#include <cstdint>
#include <string>

// A size in pixels, of an output or a buffer.
struct TSize {
    int32_t Width = 0;
    int32_t Height = 0;
};

// As the compositor's lines say it: "1280x800".
inline std::string SizeText(TSize Size) {
    return std::to_string(Size.Width) + "x" + std::to_string(Size.Height);
}
