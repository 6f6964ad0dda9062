#pragma once
// The customisation dialog: the calendar's font face, its five text colours, Japanese or
// English for the title and the weekday headers, the holiday rules and the memorial day, in
// four tabs. OK stores every setting and draws the month shown again; Cancel drops the edits.
#include "screen_metrics.h"

#include <QDialog>
#include <QPointer>
#include <array>

class MemorialTab;
class PelnorMod;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class SettingsStore;
class TabPage;

class PelnorConfig : public QDialog {
    Q_OBJECT
public:
    // mainWindow goes back to the bottom of the stack after each load; it may be null.
    PelnorConfig(PelnorMod& mod, SettingsStore& store, QWidget* mainWindow,
                 const ScreenMetrics& metrics, QWidget* parent = nullptr);

    // The load step: starts the warning, fills the controls from the in-memory settings and
    // puts the main window back at the bottom.
    void Form_Load();
    // Lets the user choose a face; a cancel changes nothing, and only the face is taken.
    void cmdFont_Click();
    // Selects the default colours of the five lists; nothing is stored before OK.
    void cmdColDef_Click();
    // Takes every setting from the controls, stores them all, draws the month shown again with
    // them and unloads the dialog.
    void cmdOK_Click();
    // Unloads the dialog; nothing changes. Esc and the close box do the same.
    void cmdCancel_Click();

    QTabWidget* SSTab1() const { return ssTab1_; }
    QLabel* LblFontName() const { return lblFontName_; }
    QPushButton* cmdFont() const { return cmdFont_; }
    // Index 0..4: title, Monday to Friday, Saturday, Sunday and holidays, today.
    QComboBox* Combo1(int index) const { return combo1_.at(static_cast<size_t>(index)); }
    QPushButton* cmdColDef() const { return cmdColDef_; }
    // Index 0..1: title, weekday headers.
    QComboBox* Combo2(int index) const { return combo2_.at(static_cast<size_t>(index)); }
    // Checked: the holidays follow the national holiday law year by year.
    QCheckBox* chkHolidayLaw() const { return chkHolidayLaw_; }
    // Null when the animated label could not be created.
    QWidget* AniLabel1() const { return aniLabel1_; }
    MemorialTab* Memorial() const { return memorialTab_; }
    QPushButton* cmdOK() const { return cmdOK_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }

protected:
    void reject() override;
    void done(int result) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void CreateControls(const ScreenMetrics& metrics);

    PelnorMod& mod_;
    SettingsStore& store_;
    QPointer<QWidget> mainWindow_;
    QTabWidget* ssTab1_ = nullptr;
    TabPage* notationTab_ = nullptr;
    QLabel* lblFontName_ = nullptr;
    QPushButton* cmdFont_ = nullptr;
    std::array<QComboBox*, 5> combo1_{};
    QPushButton* cmdColDef_ = nullptr;
    std::array<QComboBox*, 2> combo2_{};
    QCheckBox* chkHolidayLaw_ = nullptr;
    QWidget* aniLabel1_ = nullptr;
    MemorialTab* memorialTab_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

// The dialog loaded now, if any (it unloads when it closes).
PelnorConfig* LoadedPelnorConfig();

// Loads the dialog hidden, running its load step, unless one is loaded; the loaded one.
PelnorConfig& LoadPelnorConfig(PelnorMod& mod, SettingsStore& store, QWidget* mainWindow);

// The customise command: shows the loaded dialog, loading it first when none is, centred on the
// screen; one already on the screen only comes forward, with the edits made so far.
void ShowPelnorConfig(PelnorMod& mod, SettingsStore& store, QWidget* mainWindow);
