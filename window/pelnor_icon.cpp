#include "pelnor_icon.h"

#include <QPixmap>

QIcon PelnorIcon() {
    Q_INIT_RESOURCE(pelnor_icons); // the resources live in a static library
    QIcon icon;
    // Up to the largest a tray or a window frame draws: the larger pictures are for menus of
    // applications, which take them from the installed files. Read as PNG by name, so that no
    // image format plugin is loaded to find out what they are.
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        icon.addPixmap(QPixmap(QStringLiteral(":/icons/pelnor-%1.png").arg(size), "PNG"));
    }
    return icon;
}
