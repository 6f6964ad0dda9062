/*
 * Installs an accessibility factory that answers only for PelnorMain, giving it the Window role;
 * for any other class it returns nullptr, leaving Qt's usual interfaces in place.
 */
#include "window_role.h"

#include "pelnor_main.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface* MainWindowInterface(const QString& className, QObject* object) {
    if (className == QLatin1StringView(PelnorMain::staticMetaObject.className())) {
        if (auto* window = qobject_cast<PelnorMain*>(object)) {
            return new QAccessibleWidget(window, QAccessible::Window);
        }
    }
    return nullptr;
}

} // namespace

void ExposeMainWindowAsWindow() {
    QAccessible::installFactory(MainWindowInterface);
}
