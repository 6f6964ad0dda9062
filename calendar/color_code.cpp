/*
 * Maps colour codes to RGB through one sixteen-entry table, and converts codes to and from the
 * dialog list's entries.
 */
#include "color_code.h"

#include <array>

namespace {

constexpr std::array<PaletteRgb, 16> kPalette{{
    {0, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
    {192, 192, 192},
    {128, 128, 128},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
}};

constexpr int kListEntries = 8;

} // namespace

PaletteRgb PaletteColor(ColorCode code) {
    if (code < 0 || code >= static_cast<int>(kPalette.size())) {
        // Codes such as -1 or 16 read entry 7, so the index always stays in range.
        code = kFallbackColorCode;
    }
    return kPalette[static_cast<size_t>(code)];
}

int ListIndexForCode(ColorCode code) {
    if (code == 0) {
        return 0;
    }
    // Codes 1..7 have no list entry; code 10 gives entry 2.
    if (code >= 8 && code <= 15) {
        return code - 8;
    }
    return -1;
}

ColorCode CodeForListIndex(int index) {
    if (index == 0) {
        return 0;
    }
    // Entries 1..7 give codes 9..15.
    if (index >= 1 && index < kListEntries) {
        return static_cast<ColorCode>(index + 8);
    }
    return kFallbackColorCode;
}
