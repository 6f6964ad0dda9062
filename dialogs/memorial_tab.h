#pragma once
// The customisation dialog's fourth tab, "記念日": the memorial day's year, month and day, its
// tooltip and its colour.
#include "memorial_entry.h"
#include "tab_page.h"

#include <QString>
#include <array>
#include <optional>

class Clock;
class MaskedDigitEdit;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct CalendarSettings;

class MemorialTab : public TabPage {
    Q_OBJECT
public:
    MemorialTab(const Clock& clock, const TwipsGeometry& geometry, QWidget* parent = nullptr);

    // Sets the tab from the memorial rule, colour and tooltip of the settings. A rule the tab
    // cannot show opens as no memorial day, with a logged line.
    void FillMemorialTab(const CalendarSettings& settings);
    // Sets the memorial rule, colour and tooltip of the settings from the tab. While the year,
    // month and day entries are as filled, the rule stays exactly as it was stored.
    void ComposeMemorialRule(CalendarSettings& settings) const;

    // Index 0 every year / every month, 1 a given one.
    void Option1_Click(int index);
    void Option2_Click(int index);
    // Index 0 the year field, 1 the month field, 2 the day field.
    void MaskEdBox1_LostFocus(int index);
    void cmdClear_Click();

    QRadioButton* Option1(int index) const { return option1_.at(static_cast<size_t>(index)); }
    QRadioButton* Option2(int index) const { return option2_.at(static_cast<size_t>(index)); }
    MaskedDigitEdit* MaskEdBox1(int index) const {
        return maskEdBox1_.at(static_cast<size_t>(index));
    }
    QLineEdit* Text1() const { return text1_; }
    QComboBox* Combo3() const { return combo3_; }
    QPushButton* cmdClear() const { return cmdClear_; }

private:
    void CreateControls();
    QLabel* AddLabel(QWidget* parent, const QString& text, double points);
    // What the year and month options and the three fields hold now.
    MemorialEntry ShownEntry() const;

    const Clock& clock_;
    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    std::array<QRadioButton*, 2> option1_{};
    std::array<QRadioButton*, 2> option2_{};
    std::array<MaskedDigitEdit*, 3> maskEdBox1_{};
    QLineEdit* text1_ = nullptr;
    QComboBox* combo3_ = nullptr;
    QPushButton* cmdClear_ = nullptr;
    // While the tab is filled from a stored rule, choosing every month does not also choose
    // every year: a rule such as 1999/XX/1 opens as it is stored.
    bool filling_ = false;
    // The rule the tab was filled from, until it is cleared, and the entries that showed it.
    std::optional<QString> storedRule_;
    MemorialEntry filledEntry_;
};
