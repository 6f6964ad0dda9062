#pragma once
// Where an arrow key puts the calendar window: steps of 1, 20 or 100 pixels' worth of twips by
// the modifiers held, clamped to the screen on the side the key moves towards.

// Modifier bits as the key handler receives them.
inline constexpr int kShiftBit = 1;
inline constexpr int kCtrlBit = 2;
inline constexpr int kAltBit = 4;

// Key codes of the arrow keys.
inline constexpr int kLeftArrow = 37;
inline constexpr int kUpArrow = 38;
inline constexpr int kRightArrow = 39;
inline constexpr int kDownArrow = 40;

struct PlacementArea {
    float screenWidth = 0; // twips
    float screenHeight = 0;
    float windowWidth = 0;
    float windowHeight = 0;
    float twipsPerPixelX = 15; // one pixel's step, horizontally and vertically alike
};

// The step in twips for the modifier mask: none 1 pixel, Shift (with anything) 20, Ctrl
// without Shift 100, anything else (Alt alone) 0.
float StepTwips(int modifiers, float twipsPerPixelX);

// The window's new place for a key; any key but an arrow leaves it where it is. Single
// precision throughout.
struct TwipsPlace {
    float left = 0;
    float top = 0;
    friend bool operator==(const TwipsPlace&, const TwipsPlace&) = default;
};
TwipsPlace PlaceAfterKey(int keyCode, int modifiers, TwipsPlace from, const PlacementArea& area);
