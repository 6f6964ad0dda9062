/*
 * Turns an arrow key and a modifier mask into the window's next place in twips. StepTwips sizes
 * the step, and PlaceAfterKey moves one coordinate by it, clamping only the edge it moves towards.
 */
#include "keyboard_placement.h"

float StepTwips(int modifiers, float twipsPerPixelX) {
    if (modifiers == 0) {
        return twipsPerPixelX;
    }
    // Shift is tested before Ctrl, so Shift+Ctrl steps 20 pixels: at 15 twips per pixel, 300
    // twips.
    if ((modifiers & kShiftBit) != 0) {
        return 20.0f * twipsPerPixelX;
    }
    if ((modifiers & kCtrlBit) != 0) {
        return 100.0f * twipsPerPixelX;
    }
    return 0.0f;
}

TwipsPlace PlaceAfterKey(int keyCode, int modifiers, TwipsPlace from, const PlacementArea& area) {
    const float step = StepTwips(modifiers, area.twipsPerPixelX);
    TwipsPlace to = from;
    switch (keyCode) {
    case kLeftArrow:
        to.left = from.left - step;
        if (to.left < 0.0f) {
            to.left = 0.0f;
        }
        break;
    case kRightArrow: {
        to.left = from.left + step;
        // The bound keeps the whole window on screen: a 19200-twip screen and a 4200-twip window
        // give 15000.
        const float rightBound = area.screenWidth - area.windowWidth;
        if (to.left > rightBound) {
            to.left = rightBound;
        }
        break;
    }
    case kUpArrow:
        to.top = from.top - step;
        if (to.top < 0.0f) {
            to.top = 0.0f;
        }
        break;
    case kDownArrow: {
        to.top = from.top + step;
        const float bottomBound = area.screenHeight - area.windowHeight;
        if (to.top > bottomBound) {
            to.top = bottomBound;
        }
        break;
    }
    default:
        break;
    }
    return to;
}
