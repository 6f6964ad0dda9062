#include "pelnor_icon.h"

QIcon PelnorIcon() {
    Q_INIT_RESOURCE(pelnor_icons); // the resources live in a static library
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/pelnor-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}
