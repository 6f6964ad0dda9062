#include "uniform_source.h"

#include <cmath>

float UniformSource::Next() {
    const double drawn =
        own_ ? own_->generateDouble() : QRandomGenerator::global()->generateDouble();
    // Narrowing may round a value just below 1 up to 1; the range stays half-open.
    return std::fmin(static_cast<float>(drawn), std::nextafter(1.0f, 0.0f));
}
