#pragma once

#include <array>

// A saying and the person who said it, in Windows-1252 like every text of the card.
struct TQuote {
    const char* Text;
    const char* Author;
};

// What the card shows when the pointer rests on a skull.
extern const std::array<TQuote, 37> Quotations;
