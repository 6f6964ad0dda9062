#pragma once
// The never-shown window that owns the calendar's one popup menu and handles its commands.
#include <QWidget>

class QAction;
class QMenu;
class PelnorMain;
class PelnorMod;

class PelnorDummy : public QWidget {
    Q_OBJECT
public:
    PelnorDummy(PelnorMod& mod, PelnorMain& main, QWidget* parent = nullptr);

    QMenu* mnuPop() const { return mnuPop_; }
    // Pops the menu up with its left edge at the point (the mouse pointer).
    void PopUp(const QPoint& globalPosition);

    void mnuPrevious_Click();
    void mnuNext_Click();
    void mnuDesig_Click();
    void mnuConfig_Click();
    void mnuHelp_Click();
    void mnuQuit_Click();

signals:
    // The dialogs the menu opens; whoever owns them shows them (modeless).
    void DesigRequested();
    void ConfigRequested();

private:
    QAction* AddItem(const QString& caption, void (PelnorDummy::*handler)());

    PelnorMod& mod_;
    PelnorMain& main_;
    QMenu* mnuPop_ = nullptr;
};
