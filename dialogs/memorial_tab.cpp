/*
 * The customisation dialog's memorial page: it builds its controls and carries the memorial rule,
 * tooltip and colour between CalendarSettings and those controls. FillMemorialTab reads the stored
 * rule with EntryOfRule and shows that entry, then remembers the rule and the entries the controls
 * ended up holding. ComposeMemorialRule reads the controls back into an entry; it writes the
 * remembered rule while that entry is unchanged, and otherwise writes ComposedRule of the entry.
 * filling_ must be set while the options are set from a rule. Leaving the month or day field
 * corrects its text, and clear empties the fields and forgets the remembered rule.
 */
#include "memorial_tab.h"

#include "calendar_settings.h"
#include "clock.h"
#include "color_list.h"
#include "dialog_font.h"
#include "dialog_log.h"
#include "masked_digit_edit.h"
#include "memorial_entry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Blanks, not every kind of white space: an ideographic space typed on purpose stays.
QString WithoutOuterBlanks(const QString& text) {
    // Moves first right and last left past spaces, and first never passes last, so an all-blank
    // text ends with first equal to last and gives an empty string. Example: "  a b " stops with
    // first 2 and last 5, giving "a b".
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ') {
        ++first;
    }
    while (last > first && text.at(last - 1) == u' ') {
        --last;
    }
    return text.sliced(first, last - first);
}

} // namespace

MemorialTab::MemorialTab(const Clock& clock, const TwipsGeometry& geometry, QWidget* parent)
    : TabPage(geometry, parent), clock_(clock) {
    CreateControls();
}

QLabel* MemorialTab::AddLabel(QWidget* parent, const QString& text, double points) {
    auto* label = new QLabel(text, parent);
    label->setFont(GothicFont(points, true));
    return label;
}

void MemorialTab::CreateControls() {
    frame1_ = new QGroupBox(tr("表示年"), this);
    Place(frame1_, 510, 465, 1575, 1365);
    frame2_ = new QGroupBox(tr("表示月"), this);
    Place(frame2_, 2115, 465, 1575, 1365);

    // Radio buttons are exclusive only among buttons with the same parent, so the two year buttons
    // in frame1_ and the two month buttons in frame2_ are chosen independently of each other.
    option1_[0] = new QRadioButton(tr("毎年"), frame1_);
    option1_[0]->setFont(GothicFont(11.25, true));
    PlaceText(option1_[0], 270, 255, 930, 330);
    // This button has no text: the year field beside it and its accessible name, set further down,
    // stand for it.
    option1_[1] = new QRadioButton(frame1_);
    option1_[1]->setFont(GothicFont(9.75));
    PlaceText(option1_[1], 255, 735, 195, 330);
    maskEdBox1_[0] = new MaskedDigitEdit(4, frame1_);
    maskEdBox1_[0]->setFont(GothicFont(12));
    Place(maskEdBox1_[0], 540, 735, 600, 345);
    QLabel* yearUnit = AddLabel(frame1_, tr("年"), 11.25);
    PlaceText(yearUnit, 1215, 795, 255, 225);

    option2_[0] = new QRadioButton(tr("毎月"), frame2_);
    option2_[0]->setFont(GothicFont(11.25, true));
    PlaceText(option2_[0], 270, 270, 930, 330);
    option2_[1] = new QRadioButton(frame2_);
    option2_[1]->setFont(GothicFont(9.75));
    PlaceText(option2_[1], 255, 735, 195, 330);
    maskEdBox1_[1] = new MaskedDigitEdit(2, frame2_);
    maskEdBox1_[1]->setFont(GothicFont(12));
    Place(maskEdBox1_[1], 540, 735, 375, 345);
    QLabel* monthUnit = AddLabel(frame2_, tr("月"), 11.25);
    PlaceText(monthUnit, 960, 795, 255, 225);

    // The day field sits on the page itself, outside both group boxes, so neither option pair
    // enables or disables it.
    maskEdBox1_[2] = new MaskedDigitEdit(2, this);
    maskEdBox1_[2]->setFont(GothicFont(12));
    Place(maskEdBox1_[2], 4170, 1185, 375, 345);
    QLabel* dayUnit = AddLabel(this, tr("日"), 11.25);
    PlaceText(dayUnit, 4590, 1245, 255, 225);

    QLabel* tipCaption = AddLabel(this, tr("Tipテキスト"), 11.25);
    PlaceText(tipCaption, 240, 1965, 1380, 225);
    text1_ = new QLineEdit(this);
    text1_->setFont(GothicFont(11.25));
    Place(text1_, 1800, 1920, 3135, 330);

    QLabel* colorCaption = AddLabel(this, tr("表示色"), 11.25);
    PlaceText(colorCaption, 855, 2460, 735, 225);
    combo3_ = new QComboBox(this);
    combo3_->setFont(GothicFont(11.25));
    FillColorList(combo3_);
    Place(combo3_, 1800, 2400, 825, 345);

    cmdClear_ = new QPushButton(tr("クリア"), this);
    cmdClear_->setFont(GothicFont(9.75));
    Place(cmdClear_, 3990, 2385, 1080, 420);

    // Screen readers name each field by its label and hear what a masked field takes; the
    // radio buttons beside the fields have no text of their own.
    yearUnit->setBuddy(maskEdBox1_[0]);
    monthUnit->setBuddy(maskEdBox1_[1]);
    dayUnit->setBuddy(maskEdBox1_[2]);
    tipCaption->setBuddy(text1_);
    colorCaption->setBuddy(combo3_);
    maskEdBox1_[0]->setAccessibleName(tr("年", "the year field"));
    maskEdBox1_[0]->setAccessibleDescription(tr("西暦の年、4桁まで"));
    maskEdBox1_[1]->setAccessibleName(tr("月", "the month field"));
    maskEdBox1_[1]->setAccessibleDescription(tr("1から12の月、2桁まで"));
    maskEdBox1_[2]->setAccessibleName(tr("日", "the day field"));
    maskEdBox1_[2]->setAccessibleDescription(tr("1から31の日、2桁まで"));
    option1_[1]->setAccessibleName(tr("指定の年"));
    option2_[1]->setAccessibleName(tr("指定の月"));

    // As created: every year and every month, all fields empty and enabled.
    option1_[0]->setChecked(true);
    option2_[0]->setChecked(true);

    // toggled fires for the button turned off as well as the one turned on; acting only on true
    // runs each handler once per change, for the newly chosen button.
    for (int index = 0; index < 2; ++index) {
        connect(option1_.at(static_cast<size_t>(index)), &QRadioButton::toggled, this,
                [this, index](bool on) {
                    if (on) {
                        Option1_Click(index);
                    }
                });
        connect(option2_.at(static_cast<size_t>(index)), &QRadioButton::toggled, this,
                [this, index](bool on) {
                    if (on) {
                        Option2_Click(index);
                    }
                });
    }
    // All three fields are connected, but MaskEdBox1_LostFocus makes no correction for index 0,
    // the year field.
    for (int index = 0; index < 3; ++index) {
        connect(maskEdBox1_.at(static_cast<size_t>(index)), &MaskedDigitEdit::LostFocus, this,
                [this, index] { MaskEdBox1_LostFocus(index); });
    }
    connect(cmdClear_, &QPushButton::clicked, this, &MemorialTab::cmdClear_Click);

    // The order runs through the year group, the month group, the day, the tooltip, the colour and
    // clear, in the order they appear on the page.
    setTabOrder(option1_[0], option1_[1]);
    setTabOrder(option1_[1], maskEdBox1_[0]);
    setTabOrder(maskEdBox1_[0], option2_[0]);
    setTabOrder(option2_[0], option2_[1]);
    setTabOrder(option2_[1], maskEdBox1_[1]);
    setTabOrder(maskEdBox1_[1], maskEdBox1_[2]);
    setTabOrder(maskEdBox1_[2], text1_);
    setTabOrder(text1_, combo3_);
    setTabOrder(combo3_, cmdClear_);
}

void MemorialTab::FillMemorialTab(const CalendarSettings& settings) {
    std::optional<MemorialEntry> entry = EntryOfRule(settings.stMemorial);
    if (!entry) {
        qCWarning(lcDialogs,
                  "the memorial tab cannot show the stored memorial day rule \"%s\"; it shows "
                  "no memorial day and keeps the rule unless the tab is changed",
                  qUtf8Printable(settings.stMemorial));
        entry = MemorialEntry{};
    }
    // This must be set before Option2 is checked below. Without it, an every-month rule would also
    // switch the year option just set back to every year.
    filling_ = true;
    Option1(entry->givenYear ? 1 : 0)->setChecked(true);
    // The year field is written only for a given year. With every year it keeps the text it
    // already held, which ComposedRule does not count.
    MaskEdBox1(0)->setEnabled(entry->givenYear);
    if (entry->givenYear) {
        MaskEdBox1(0)->SetValue(entry->year);
    }
    Option2(entry->givenMonth ? 1 : 0)->setChecked(true);
    MaskEdBox1(1)->setEnabled(entry->givenMonth);
    if (entry->givenMonth) {
        MaskEdBox1(1)->SetValue(entry->month);
    }
    MaskEdBox1(2)->SetValue(entry->day);
    filling_ = false;
    storedRule_ = settings.stMemorial;
    // This is read back from the controls rather than copied from entry. The comparison in
    // ComposeMemorialRule then sees the same leftover year or month text, and whatever SetValue
    // made of each value.
    filledEntry_ = ShownEntry();

    SelectColorCode(combo3_, settings.iMemorialColor);
    text1_->setText(settings.stMemorialTip);
}

MemorialEntry MemorialTab::ShownEntry() const {
    return {Option1(1)->isChecked(), MaskEdBox1(0)->Value(), Option2(1)->isChecked(),
            MaskEdBox1(1)->Value(), MaskEdBox1(2)->Value()};
}

void MemorialTab::ComposeMemorialRule(CalendarSettings& settings) const {
    const MemorialEntry entry = ShownEntry();
    // The rule as stored while the tab shows what it was filled with: a day written "015" or a
    // rule the tab cannot show is not rewritten by an OK on another tab.
    settings.stMemorial = storedRule_ && entry == filledEntry_ ? *storedRule_ : ComposedRule(entry);
    // Only ordinary spaces are trimmed, and only at the ends, so a tooltip of blanks alone is
    // stored as empty.
    settings.stMemorialTip = WithoutOuterBlanks(text1_->text());
    settings.iMemorialColor = SelectedColorCode(combo3_);
}

void MemorialTab::Option1_Click(int) {
    // The index is ignored. The given-year button's state alone decides, so a toggle of either
    // button leaves the same result.
    MaskEdBox1(0)->setEnabled(Option1(1)->isChecked());
}

void MemorialTab::Option2_Click(int) {
    MaskEdBox1(1)->setEnabled(Option2(1)->isChecked());
    // Outside filling, choosing every month also chooses every year. Example: year 2000, month 5
    // and day 3 become the rule XXXX/XX/3 once every month is chosen.
    if (Option2(0)->isChecked() && !filling_) {
        Option1(0)->setChecked(true); // runs Option1_Click when it was not selected yet
    }
}

void MemorialTab::MaskEdBox1_LostFocus(int index) {
    MaskedDigitEdit* month = MaskEdBox1(1);
    MaskedDigitEdit* day = MaskEdBox1(2);
    if (index == 1) {
        const QString corrected = CorrectedMonth(month->Value());
        // A text that needs no correction is not written back.
        if (corrected != month->Value()) {
            month->SetValue(corrected);
        }
    } else if (index == 2) {
        // Example: day "31", month "2" and year "2023" become "28". With the year field empty, the
        // clock's current year decides February; with the month empty, the limit is 31.
        const QString corrected = CorrectedDay(day->Value(), month->Value(), MaskEdBox1(0)->Value(),
                                               clock_.Today().year());
        if (corrected != day->Value()) {
            day->SetValue(corrected);
        }
    }
}

void MemorialTab::cmdClear_Click() {
    storedRule_.reset(); // clearing changes the tab even when it showed nothing
    // Disabled fields are emptied too. The options keep their choice, so a given year or month
    // stays chosen with an empty field.
    for (MaskedDigitEdit* field : maskEdBox1_) {
        field->SetValue(QString());
    }
    text1_->clear();
}
