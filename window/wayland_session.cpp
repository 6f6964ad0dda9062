/*
 * Sets QT_QPA_PLATFORM to xcb only when Wayland and X displays both exist and no platform was
 * chosen.
 */
#include "wayland_session.h"

#include <QByteArray>
#include <QtGlobal>

void PreferXwaylandInWaylandSession(bool platformArgument) {
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariableIsEmpty("DISPLAY") ||
        !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || platformArgument) {
        return;
    }
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
}
