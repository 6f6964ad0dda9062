/*
 * The month-jump dialog takes a year and a month in two digit fields and offers OK, Cancel and
 * this-month buttons. OK requires both fields, corrects the month, and turns the year and month
 * into a month count from the month shown. The this-month button counts back by the current offset
 * instead. JumpBy loads the holidays and asks the mod to show the month, refusing counts outside
 * qint32. A failed jump from the fields warns with the year range, and the dialog is accepted only
 * on success. done forgets the loaded instance, so the next command builds a new one.
 */
#include "pelnor_desig.h"

#include "loaded_dialog.h"

#include "date_text.h"
#include "dialog_font.h"
#include "dialog_log.h"
#include "masked_digit_edit.h"
#include "memorial_entry.h"
#include "month_jump.h"
#include "pelnor_mod.h"
#include "text_place.h"
#include "twips_geometry.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <limits>

namespace {

constexpr double kClientWidth = 2505;
constexpr double kClientHeight = 1035;
const QColor kBackground(128, 128, 255); // &H00FF8080&

} // namespace

PelnorDesig::PelnorDesig(PelnorMod& mod, const ScreenMetrics& metrics, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      mod_(mod) {
    setWindowTitle(tr("表示する月の指定"));
    setModal(false);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kBackground);
    setPalette(palette);
    setAutoFillBackground(true);
    CreateControls(metrics);
}

void PelnorDesig::CreateControls(const ScreenMetrics& metrics) {
    const TwipsGeometry twips(metrics);
    setFixedSize(twips.Size(kClientWidth, kClientHeight));

    // The year field takes four digits and the month field two; only the month field is corrected
    // when it is left.
    maskEdBox1_ = new MaskedDigitEdit(4, this);
    maskEdBox1_->setFont(GothicFont(14.25));
    maskEdBox1_->setGeometry(twips.Rect(90, 135, 765, 375));
    label1_ = new QLabel(tr("年"), this);
    label1_->setFont(GothicFont(14.25, true));
    label1_->setGeometry(TextPlace(label1_, twips.Rect(960, 165, 315, 285)));
    maskEdBox2_ = new MaskedDigitEdit(2, this);
    maskEdBox2_->setFont(GothicFont(14.25));
    maskEdBox2_->setGeometry(twips.Rect(1440, 120, 435, 375));
    label2_ = new QLabel(tr("月"), this);
    label2_->setFont(GothicFont(14.25, true));
    label2_->setGeometry(TextPlace(label2_, twips.Rect(2010, 165, 315, 285)));

    const QFont buttonFont = GothicFont(9, true);
    cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOK_->setFont(buttonFont);
    cmdOK_->setGeometry(twips.Rect(105, 630, 690, 345));
    cmdOK_->setDefault(true);
    cmdCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel_->setFont(buttonFont);
    cmdCancel_->setGeometry(twips.Rect(840, 630, 855, 345));
    cmdThisMonth_ = new QPushButton(tr("今月"), this);
    cmdThisMonth_->setFont(buttonFont);
    cmdThisMonth_->setGeometry(twips.Rect(1725, 630, 705, 345));

    // The unit labels name their fields for screen readers, which also hear what to type.
    label1_->setBuddy(maskEdBox1_);
    label2_->setBuddy(maskEdBox2_);
    maskEdBox1_->setAccessibleName(tr("年", "the year field"));
    maskEdBox1_->setAccessibleDescription(tr("西暦の年、4桁まで"));
    maskEdBox2_->setAccessibleName(tr("月", "the month field"));
    maskEdBox2_->setAccessibleDescription(tr("1から12の月、2桁まで"));

    setTabOrder(maskEdBox1_, maskEdBox2_);
    setTabOrder(maskEdBox2_, cmdOK_);
    setTabOrder(cmdOK_, cmdCancel_);
    setTabOrder(cmdCancel_, cmdThisMonth_);
    // Focus starts in the year field.
    maskEdBox1_->setFocus();

    connect(maskEdBox2_, &MaskedDigitEdit::LostFocus, this, &PelnorDesig::MaskEdBox2_LostFocus);
    connect(cmdOK_, &QPushButton::clicked, this, &PelnorDesig::cmdOK_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &PelnorDesig::cmdCancel_Click);
    connect(cmdThisMonth_, &QPushButton::clicked, this, &PelnorDesig::cmdThisMonth_Click);
}

void PelnorDesig::MaskEdBox2_LostFocus() {
    const QString corrected = CorrectedMonth(maskEdBox2_->Value());
    if (corrected != maskEdBox2_->Value()) {
        maskEdBox2_->SetValue(corrected);
    }
}

void PelnorDesig::cmdOK_Click() {
    // Either field empty keeps the dialog open with a warning, and nothing is shown.
    if (maskEdBox1_->Value().isEmpty() || maskEdBox2_->Value().isEmpty()) {
        Warn(tr("入力が不完全です。"));
        return;
    }
    // Enter in the month field reaches OK without the field being left: correct it here too.
    MaskEdBox2_LostFocus();
    // Both fields hold at most four and two digits, so toLongLong cannot overflow here.
    JumpBy(MonthsFromDisplayedTo(mod_.clock().Today(), mod_.MonthOffset(),
                                 maskEdBox1_->Value().toLongLong(),
                                 maskEdBox2_->Value().toLongLong()),
           true);
}

void PelnorDesig::cmdThisMonth_Click() {
    // The offset is negated after widening to qint64, so the negation cannot overflow; a count
    // beyond qint32 then fails the range test in JumpBy.
    JumpBy(-qint64{mod_.MonthOffset()}, false);
}

void PelnorDesig::JumpBy(qint64 months, bool fromTheField) {
    // The holidays are loaded whether or not the jump then succeeds.
    mod_.LoadHolidays();
    // This range test comes before the cast, and the short-circuit skips ShowMonthOffset for a
    // count that does not fit. Example: 3000000000 months fails here and warns without a call to
    // the mod.
    const bool fits = months >= std::numeric_limits<qint32>::min() &&
                      months <= std::numeric_limits<qint32>::max();
    if (!fits || !mod_.ShowMonthOffset(static_cast<qint32>(months))) {
        // Only a count from the typed fields warns the user; the this-month path is only logged.
        if (fromTheField) {
            Warn(tr("%1年から%2年までの年を入力してください。")
                     .arg(kFirstShownYear)
                     .arg(kLastShownYear));
        } else {
            qCWarning(lcDialogs, "the current month cannot be shown");
        }
        return;
    }
    // The dialog closes only after a successful show; a failure leaves it open with the fields as
    // typed.
    accept();
}

void PelnorDesig::cmdCancel_Click() {
    // The base reject is called by name because the override calls back into this method.
    QDialog::reject();
}

void PelnorDesig::reject() {
    cmdCancel_Click();
}

// Unloaded from here on, though the object goes only when the event loop deletes it: the next
// command loads a new dialog.
void PelnorDesig::done(int result) {
    // The dialog is forgotten before the base done runs, as in the customisation dialog.
    ForgetLoadedDialog(this);
    QDialog::done(result);
}

void PelnorDesig::Warn(const QString& text) {
    // exec makes the warning modal over this dialog until it is dismissed.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pelnor"), text, QMessageBox::Ok, this);
    box.exec();
}

PelnorDesig* LoadedPelnorDesig() {
    return LoadedDialog<PelnorDesig>();
}

PelnorDesig& LoadPelnorDesig(PelnorMod& mod) {
    // Unlike the customisation dialog, there is no separate load step: the constructor builds
    // everything.
    return LoadDialogOnce<PelnorDesig>(
        [&] { return new PelnorDesig(mod, PrimaryScreenMetrics()); });
}

void ShowPelnorDesig(PelnorMod& mod) {
    ShowCentredOrRaise(LoadPelnorDesig(mod));
}
