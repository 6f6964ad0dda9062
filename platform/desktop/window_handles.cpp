#include "window_handles.h"

#include <QHash>
#include <QObject>
#include <QWidget>

namespace {

struct HandleTable {
    // Steps of four keep the numbers looking like the system's own handles in a log.
    quint32 last = 0x10000;
    QHash<QWidget*, quint32> windowHandles;
    QHash<quint32, QWidget*> windows;
    QHash<qint64, quint32> iconHandles; // by QIcon::cacheKey(), shared by copies
    QHash<quint32, QIcon> icons;

    quint32 Next() { return last += 4; }
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}

} // namespace

quint32 WindowHandleOf(QWidget* window) {
    if (window == nullptr) {
        return 0;
    }
    HandleTable& table = Table();
    if (const auto found = table.windowHandles.constFind(window);
        found != table.windowHandles.cend()) {
        return *found;
    }
    const quint32 handle = table.Next();
    table.windowHandles.insert(window, handle);
    table.windows.insert(handle, window);
    // QObject's own signal: by the time a widget's destroyed() arrives it is a QObject only.
    QObject::connect(window, &QObject::destroyed, [window, handle] {
        Table().windowHandles.remove(window);
        Table().windows.remove(handle);
    });
    return handle;
}

QWidget* WindowOfHandle(quint32 handle) {
    return Table().windows.value(handle, nullptr);
}

quint32 IconHandleOf(const QIcon& icon) {
    if (icon.isNull()) {
        return 0;
    }
    HandleTable& table = Table();
    if (const auto found = table.iconHandles.constFind(icon.cacheKey());
        found != table.iconHandles.cend()) {
        return *found;
    }
    const quint32 handle = table.Next();
    table.iconHandles.insert(icon.cacheKey(), handle);
    table.icons.insert(handle, icon);
    return handle;
}

QIcon IconOfHandle(quint32 handle) {
    return Table().icons.value(handle);
}
