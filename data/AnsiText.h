#pragma once

#include <string>
#include <string_view>

// Texts of the data layer are Windows-1252 bytes; these convert them at the program's edges.

// Windows-1252 bytes to UTF-8. The five bytes that code page leaves undefined map to the control
// characters of the same value, as Windows does, so every byte round-trips.
std::string AnsiToUtf8(std::string_view Ansi);

// UTF-8 to Windows-1252 bytes; a character outside the code page becomes "?".
std::string Utf8ToAnsi(std::string_view Utf8);
