/*
 * Builds the hidden window's popup menu and routes its items. Month steps go to mod_; the two
 * dialogs leave as signals for their owner to connect; help and quit go to main_. The constructor
 * fills the menu through AddItem, and PopUp shows it at a screen point.
 */
#include "pelnor_dummy.h"

#include "pelnor_main.h"
#include "pelnor_mod.h"

#include <QCoreApplication>
#include <QMenu>

PelnorDummy::PelnorDummy(PelnorMod& mod, PelnorMain& main, QWidget* parent)
    : QWidget(parent), mod_(mod), main_(main) {
    setWindowTitle(QStringLiteral("Form1"));
    mnuPop_ = new QMenu(QStringLiteral("PopupMenu"), this);
    AddItem(tr("前月(&P)"), &PelnorDummy::mnuPrevious_Click);
    AddItem(tr("翌月(&N)"), &PelnorDummy::mnuNext_Click);
    AddItem(tr("指定の月(&T)..."), &PelnorDummy::mnuDesig_Click);
    mnuPop_->addSeparator();
    AddItem(tr("カスタマイズ(&C)..."), &PelnorDummy::mnuConfig_Click);
    mnuPop_->addSeparator();
    AddItem(tr("ヘルプ(&H).."), &PelnorDummy::mnuHelp_Click);
    mnuPop_->addSeparator();
    AddItem(tr("終了(&Q)"), &PelnorDummy::mnuQuit_Click);
}

// The member-function pointer connects each item in one line; the action itself belongs to the
// menu.
QAction* PelnorDummy::AddItem(const QString& caption, void (PelnorDummy::*handler)()) {
    QAction* item = mnuPop_->addAction(caption);
    connect(item, &QAction::triggered, this, handler);
    return item;
}

void PelnorDummy::PopUp(const QPoint& globalPosition) {
    mnuPop_->popup(globalPosition);
}

void PelnorDummy::mnuPrevious_Click() {
    // Holidays are reloaded before each step, as Form_Load does before the first month.
    mod_.LoadHolidays();
    mod_.ShowMonthOffset(-1);
}

void PelnorDummy::mnuNext_Click() {
    mod_.LoadHolidays();
    mod_.ShowMonthOffset(1);
}

void PelnorDummy::mnuDesig_Click() {
    emit DesigRequested();
}

void PelnorDummy::mnuConfig_Click() {
    emit ConfigRequested();
}

void PelnorDummy::mnuHelp_Click() {
    main_.Shwhlp();
}

void PelnorDummy::mnuQuit_Click() {
    // The tray icon is let go before quitting is requested.
    main_.ReleaseTrayIcon();
    // The unload step runs on the way out (the application's aboutToQuit); open dialogs and
    // this hidden window go with the process.
    QCoreApplication::quit();
}
