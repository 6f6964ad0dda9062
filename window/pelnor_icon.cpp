#include "pelnor_icon.h"

#include <QImageReader>
#include <QPixmap>

QIcon PelnorIcon() {
    Q_INIT_RESOURCE(pelnor_icons); // the resources live in a static library
    QIcon icon;
    // Up to the largest a tray or a window frame draws: the larger pictures are for menus of
    // applications, which take them from the installed files. Read as the PNG they are, so
    // that no image format plugin is loaded to look at them first.
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        QImageReader reader(QStringLiteral(":/icons/pelnor-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}
