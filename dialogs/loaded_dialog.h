#pragma once
// A dialog loaded once: hidden until a command shows it, unloaded when it closes (the next
// command loads a new one), and taken along when the application quits, shown or not.
#include <QCoreApplication>
#include <QDialog>
#include <QPointer>

template <typename Dialog> QPointer<Dialog>& LoadedDialog() {
    static QPointer<Dialog> loaded;
    return loaded;
}

// The loaded dialog of its kind; make() makes one when none is loaded.
template <typename Dialog, typename Make> Dialog& LoadDialogOnce(Make&& make) {
    QPointer<Dialog>& loaded = LoadedDialog<Dialog>();
    if (!loaded) {
        Dialog* dialog = make();
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, dialog, &QObject::deleteLater);
        loaded = dialog;
    }
    return *loaded;
}

// From the dialog's done(): unloaded from here on, though the object goes only when the event
// loop deletes it.
template <typename Dialog> void ForgetLoadedDialog(const Dialog* dialog) {
    if (LoadedDialog<Dialog>() == dialog) {
        LoadedDialog<Dialog>().clear();
    }
}

// Shows the dialog centred on the screen, or brings the shown one forward with its edits.
void ShowCentredOrRaise(QDialog& dialog);
