#pragma once
// The month designation dialog: the user types a year and a month and the calendar jumps there,
// or jumps back to the current month with 今月.
#include "screen_metrics.h"

#include <QDialog>

class MaskedDigitEdit;
class PelnorMod;
class QLabel;
class QPushButton;

class PelnorDesig : public QDialog {
    Q_OBJECT
public:
    PelnorDesig(PelnorMod& mod, const ScreenMetrics& metrics, QWidget* parent = nullptr);

    // Jumps to the month typed and unloads the dialog; warns of an empty field, or of a year the
    // calendar cannot show, and stays open.
    void cmdOK_Click();
    // Unloads the dialog; nothing changes. Esc and the close box do the same.
    void cmdCancel_Click();
    // Jumps to the current month and unloads the dialog.
    void cmdThisMonth_Click();
    // Brings a month below 1 or above 12 back to 1 or 12.
    void MaskEdBox2_LostFocus();

    MaskedDigitEdit* MaskEdBox1() const { return maskEdBox1_; } // year
    MaskedDigitEdit* MaskEdBox2() const { return maskEdBox2_; } // month
    QLabel* Label1() const { return label1_; }
    QLabel* Label2() const { return label2_; }
    QPushButton* cmdOK() const { return cmdOK_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }
    QPushButton* cmdThisMonth() const { return cmdThisMonth_; }

protected:
    void reject() override;
    void done(int result) override;

private:
    void CreateControls(const ScreenMetrics& metrics);
    void Warn(const QString& text);
    void JumpBy(qint64 months, bool fromTheField);

    PelnorMod& mod_;
    MaskedDigitEdit* maskEdBox1_ = nullptr;
    MaskedDigitEdit* maskEdBox2_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QPushButton* cmdThisMonth_ = nullptr;
};

// The dialog loaded now, if any (it unloads when it closes).
PelnorDesig* LoadedPelnorDesig();

// Loads the dialog hidden, with both fields empty, unless one is loaded; the loaded one.
PelnorDesig& LoadPelnorDesig(PelnorMod& mod);

// The menu's command: shows the loaded dialog, loading it first when none is; one already on
// the screen only comes forward, with what was typed so far.
void ShowPelnorDesig(PelnorMod& mod);
