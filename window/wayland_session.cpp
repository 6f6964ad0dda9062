#include "wayland_session.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

namespace {

bool PlatformArgumentGiven(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView argument(argv[i]);
        if (argument == "-platform" || argument == "--platform") {
            return true;
        }
    }
    return false;
}

} // namespace

void PreferXwaylandInWaylandSession(int argc, const char* const* argv) {
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariableIsEmpty("DISPLAY") ||
        !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || PlatformArgumentGiven(argc, argv)) {
        return;
    }
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
}
