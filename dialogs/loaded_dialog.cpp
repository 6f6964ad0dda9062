#include "loaded_dialog.h"

#include <QGuiApplication>
#include <QScreen>

void ShowCentredOrRaise(QDialog& dialog) {
    if (!dialog.isVisible()) {
        // The frame's size is known only once the window manager has framed the window.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect place(QPoint(), dialog.size());
            place.moveCenter(screen->geometry().center());
            dialog.setGeometry(place);
        }
        dialog.show(); // a window shown comes up on top
    } else {
        dialog.raise();
    }
    dialog.activateWindow();
}
