#include "font_config_reader.h"

#include <fontconfig/fontconfig.h>
#include <thread>

namespace {

// Joined, if still running, when the program ends.
std::jthread& Reader() {
    static std::jthread reader;
    return reader;
}

} // namespace

void StartReadingFontConfig() {
    if (!Reader().joinable()) {
        Reader() = std::jthread([] { FcInit(); });
    }
}

void WaitForFontConfig() {
    if (Reader().joinable()) {
        Reader().join();
    }
}
