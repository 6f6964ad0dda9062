#pragma once
// Colour codes: indices into the 16-colour text-mode palette, and the customisation dialog's
// eight-entry colour list.
#include <QtGlobal>

using ColorCode = qint16;

struct PaletteRgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend bool operator==(const PaletteRgb&, const PaletteRgb&) = default;
};

// The code a stored code outside 0..15 is shown as: light grey, the colour a list without a
// selection stands for, so a hand-edited code never paints anything undefined.
inline constexpr ColorCode kFallbackColorCode = 7;

// The palette colour of a code; codes outside 0..15 show as kFallbackColorCode.
PaletteRgb PaletteColor(ColorCode code);

// The colour list's entry for a code: 0 for code 0, c - 8 for codes 8..15, -1 (no selection)
// for every other code.
int ListIndexForCode(ColorCode code);

// The code of a list entry: 0 for entry 0, n + 8 for entries 1..7, and 7 for a list without a
// selection (-1) or any other index.
ColorCode CodeForListIndex(int index);
