#pragma once
// Rounding to the nearest whole number with a half going to the even neighbour, the one rule
// for twips to pixels, holiday file numbers and colour arithmetic.
#include <cmath>

inline double RoundHalfEven(double value) {
    if (!std::isfinite(value)) {
        return value;
    }
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5) {
        return floor + 1.0;
    }
    if (fraction < 0.5) {
        return floor;
    }
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}
