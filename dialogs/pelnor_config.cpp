/*
 * The customisation dialog builds a four-page tab widget, placing each control through
 * TwipsGeometry made from the screen metrics, and moves CalendarSettings between those controls
 * and PelnorMod. Form_Load runs once each time LoadPelnorConfig loads the dialog; it adds the
 * warning label and fills every page from mod_.settings, the memorial page through
 * MemorialTab::FillMemorialTab. cmdOK_Click copies the settings, overwrites the fields the
 * controls hold and lets the memorial page compose its rule. It then saves, hands the result to
 * the mod and draws the month shown again. Every way of closing passes through done, which forgets
 * the loaded dialog.
 */
#include "pelnor_config.h"

#include "loaded_dialog.h"

#include "calendar_settings.h"
#include "color_list.h"
#include "dialog_font.h"
#include "dialog_log.h"
#include "memorial_tab.h"
#include "pelnor_mod.h"
#include "screen_backdrop.h"
#include "tab_page.h"
#include "warning_label.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The client area; the controls' places below fill it.
constexpr double kClientWidth = 5340;
// paintEvent fills the whole client area with kBackground on every paint.
constexpr double kClientHeight = 3615;
const QColor kBackground(0, 128, 128);

// The font chooser starts at this size and offers no other: the calendar keeps its own sizes.
constexpr double kChooserPoints = 16;

// These are the item indexes of the two language lists, matching the order of addItems further
// down.
constexpr int kJapaneseEntry = 0;
constexpr int kEnglishEntry = 1;

// A centred caption is centred horizontally only; every caption is aligned to the top of its
// place.
QLabel* AddLabel(TabPage* page, const QString& text, double points, bool centred = false) {
    auto* label = new QLabel(text, page);
    label->setFont(GothicFont(points, true));
    label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    return label;
}

QComboBox* AddList(TabPage* page) {
    auto* list = new QComboBox(page);
    list->setFont(GothicFont(11.25));
    return list;
}

} // namespace

PelnorConfig::PelnorConfig(PelnorMod& mod, SettingsStore& store, QWidget* mainWindow,
                           const ScreenMetrics& metrics, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      mod_(mod), store_(store), mainWindow_(mainWindow) {
    setWindowTitle(tr("カレンダーのカスタマイズ"));
    setFont(GothicFont(9));
    setModal(false);
    CreateControls(metrics);
}

void PelnorConfig::CreateControls(const ScreenMetrics& metrics) {
    const TwipsGeometry twips(metrics);
    setFixedSize(twips.Size(kClientWidth, kClientHeight));

    ssTab1_ = new QTabWidget(this);
    // The tab widget takes the full width and 3000 of the 3615 twips of height; the OK and Cancel
    // row, placed at 3075, sits in the strip below it.
    ssTab1_->setGeometry(twips.Rect(0, 0, 5340, 3000));
    ssTab1_->setAutoFillBackground(true);

    // Tab 0: the face.
    auto* fontTab = new TabPage(twips);
    lblFontName_ = new QLabel(fontTab);
    lblFontName_->setFont(GothicFont(12));
    lblFontName_->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblFontName_->setAutoFillBackground(true);
    QPalette white = lblFontName_->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    lblFontName_->setPalette(white);
    fontTab->Place(lblFontName_, 720, 1530, 2775, 300);
    cmdFont_ = new QPushButton(tr("参照"), fontTab);
    cmdFont_->setFont(GothicFont(9.75));
    fontTab->Place(cmdFont_, 3750, 1485, 795, 465);
    ssTab1_->addTab(fontTab, tr("文字フォント"));

    // Tab 1: the colours, and the holiday rules below them.
    auto* colorTab = new TabPage(twips);
    // Each row holds the caption and the places, in twips, of one colour list's label and list.
    // Rows follow the order of combo1_, which Form_Load and cmdOK_Click map to settings.iColor
    // indexes 1 to 5.
    struct ColorRow {
        const char* caption;
        double labelLeft, labelTop, labelWidth;
        bool centred;
        double listLeft, listTop, listWidth;
    };
    static constexpr ColorRow kColorRows[] = {
        {QT_TR_NOOP("年・月"), 435, 1140, 645, false, 1455, 1065, 810},
        {QT_TR_NOOP("平日"), 465, 1590, 465, true, 1440, 1500, 825},
        {QT_TR_NOOP("土曜日"), 405, 2070, 645, false, 1440, 1980, 825},
        {QT_TR_NOOP("日曜日・祝日"), 2565, 1110, 1275, false, 4050, 1020, 825},
        {QT_TR_NOOP("今日"), 3180, 1605, 435, false, 4035, 1515, 825},
    };
    // combo1_ has five lists and kColorRows has five rows, so each index reaches one row.
    for (size_t i = 0; i < combo1_.size(); ++i) {
        const ColorRow& row = kColorRows[i];
        // QT_TR_NOOP only marks each caption for translation; tr translates it here, when the
        // label is made.
        QLabel* caption = AddLabel(colorTab, tr(row.caption), 9.75, row.centred);
        colorTab->PlaceText(caption, row.labelLeft, row.labelTop, row.labelWidth, 195);
        combo1_.at(i) = AddList(colorTab);
        caption->setBuddy(combo1_.at(i)); // its name for screen readers
        FillColorList(combo1_.at(i));
        colorTab->Place(combo1_.at(i), row.listLeft, row.listTop, row.listWidth, 345);
    }
    cmdColDef_ = new QPushButton(tr("デフォルトに戻す"), colorTab);
    colorTab->Place(cmdColDef_, 2925, 2145, 1860, 405);
    // In the free strip under the lists and the button; nothing else moves for it.
    chkHolidayLaw_ = new QCheckBox(tr("祝日を祝日法に従って年ごとに計算する"), colorTab);
    chkHolidayLaw_->setFont(GothicFont(9.75));
    // This check follows the key's default only until Form_Load sets it from the in-memory
    // settings.
    chkHolidayLaw_->setChecked(kHolidayRulesKey.defaultValue == HolidayRules::Law);
    colorTab->PlaceText(chkHolidayLaw_, 435, 2625, 4350, 285);
    ssTab1_->addTab(colorTab, tr("文字色"));

    // Tab 2: the languages and the running warning.
    auto* notationTab = new TabPage(twips);
    // The page is kept so that Form_Load can place the warning label on it later.
    notationTab_ = notationTab;
    QLabel* titleCaption = AddLabel(notationTab, tr("年・月"), 11.25);
    notationTab->PlaceText(titleCaption, 765, 1005, 735, 225);
    combo2_[0] = AddList(notationTab);
    titleCaption->setBuddy(combo2_[0]);
    notationTab->Place(combo2_[0], 2010, 930, 2325, 345);
    QLabel* headerCaption = AddLabel(notationTab, tr("曜日"), 11.25);
    notationTab->PlaceText(headerCaption, 870, 1800, 495, 225);
    combo2_[1] = AddList(notationTab);
    headerCaption->setBuddy(combo2_[1]);
    notationTab->Place(combo2_[1], 1995, 1725, 2325, 345);
    for (QComboBox* list : combo2_) {
        list->addItems({tr("日本語"), tr("英語")});
    }
    ssTab1_->addTab(notationTab, tr("表記"));

    // Tab 3: the memorial day.
    memorialTab_ = new MemorialTab(mod_.clock(), twips);
    ssTab1_->addTab(memorialTab_, tr("記念日"));

    cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOK_->setFont(GothicFont(12));
    cmdOK_->setGeometry(twips.Rect(2685, 3075, 1140, 420));
    // As the default button, OK is pressed by Enter in any control that does not take Enter
    // itself.
    cmdOK_->setDefault(true);
    cmdCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel_->setFont(GothicFont(12));
    cmdCancel_->setGeometry(twips.Rect(3975, 3075, 1170, 420));

    connect(cmdFont_, &QPushButton::clicked, this, &PelnorConfig::cmdFont_Click);
    connect(cmdColDef_, &QPushButton::clicked, this, &PelnorConfig::cmdColDef_Click);
    connect(cmdOK_, &QPushButton::clicked, this, &PelnorConfig::cmdOK_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &PelnorConfig::cmdCancel_Click);
}

void PelnorConfig::Form_Load() {
    // The label is added only once. A null result from CreateWarningLabel places nothing and
    // leaves aniLabel1_ null, so a later Form_Load would try again.
    if (aniLabel1_ == nullptr) {
        aniLabel1_ = CreateWarningLabel(notationTab_);
        if (aniLabel1_ != nullptr) {
            notationTab_->Place(aniLabel1_, 120, 2310, 5070, 360);
        }
    }
    const CalendarSettings& settings = mod_.settings;
    lblFontName_->setText(settings.stFontName);
    for (size_t i = 0; i < combo1_.size(); ++i) {
        // List i shows settings.iColor[i + 1]: the title list shows iColor[1], and the today list
        // shows iColor[5].
        SelectColorCode(combo1_.at(i), settings.iColor.at(i + 1));
    }
    for (size_t i = 0; i < combo2_.size(); ++i) {
        // The title list reads bJapanese[1] and the weekday list reads bJapanese[2]; true selects
        // Japanese, false selects English.
        combo2_.at(i)->setCurrentIndex(settings.bJapanese.at(i + 1) ? kJapaneseEntry
                                                                    : kEnglishEntry);
    }
    chkHolidayLaw_->setChecked(settings.holidayRules == HolidayRules::Law);
    memorialTab_->FillMemorialTab(settings);
    // mainWindow_ is a QPointer, so it reads null once that window has been destroyed.
    SendToBottom(mainWindow_);
}

void PelnorConfig::cmdFont_Click() {
    // Only the family is used. The point size is set to kChooserPoints and is not read back.
    QFont initial(lblFontName_->text());
    initial.setPointSizeF(kChooserPoints);
    QFontDialog chooser(this);
    chooser.setOption(QFontDialog::DontUseNativeDialog);
    chooser.setCurrentFont(initial);
    // A face the system lacks opens on a stand-in: accepting that without a pick keeps the
    // stored name, which the calendar draws with its look-alike.
    const QString offered = chooser.currentFont().family();
    if (chooser.exec() != QDialog::Accepted) {
        return;
    }
    const QString picked = chooser.selectedFont().family();
    // Example: the stored face is missing, so the chooser opens on another family. OK without a
    // new pick returns that same family, and the label keeps the stored name.
    if (picked != offered) {
        lblFontName_->setText(picked);
    }
}

void PelnorConfig::cmdColDef_Click() {
    // The defaults are in the order of combo1_: title, weekdays, Saturday, Sunday and holidays,
    // today.
    const ColorCode defaults[] = {kColor1Key.defaultValue, kColor2Key.defaultValue,
                                  kColor3Key.defaultValue, kColor4Key.defaultValue,
                                  kColor5Key.defaultValue};
    for (size_t i = 0; i < combo1_.size(); ++i) {
        SelectColorCode(combo1_.at(i), defaults[i]);
    }
}

void PelnorConfig::cmdOK_Click() {
    // Starting from a copy keeps every setting the dialog has no control for.
    CalendarSettings changed = mod_.settings;
    changed.stFontName = lblFontName_->text();
    for (size_t i = 0; i < combo1_.size(); ++i) {
        changed.iColor.at(i + 1) = SelectedColorCode(combo1_.at(i));
    }
    for (size_t i = 0; i < combo2_.size(); ++i) {
        changed.bJapanese.at(i + 1) = combo2_.at(i)->currentIndex() == kJapaneseEntry;
    }
    changed.holidayRules = chkHolidayLaw_->isChecked() ? HolidayRules::Law : HolidayRules::Table;
    // This sets only the memorial rule, tooltip and colour, so it may run after the other fields
    // are written.
    memorialTab_->ComposeMemorialRule(changed);
    // A key that cannot be written has said so; the calendar still shows what was chosen.
    SaveSettings(store_, changed);
    mod_.UpdateSettings(changed);
    // An offset of 0 draws the month shown again with the new settings. A failure is only logged,
    // and the dialog still closes.
    if (!mod_.ShowMonthOffset(0)) {
        qCWarning(lcDialogs, "the month shown cannot be drawn again");
    }
    accept();
}

void PelnorConfig::cmdCancel_Click() {
    // The base reject is called by name because the override calls back into this method.
    QDialog::reject();
}

// Esc and the close box reach reject, so they leave the same way as the Cancel button.
void PelnorConfig::reject() {
    cmdCancel_Click();
}

// Unloaded from here on, though the object goes only when the event loop deletes it: the next
// command loads a new dialog.
void PelnorConfig::done(int result) {
    // The dialog is forgotten before the base done hides it and emits its signals, so code reached
    // during the close already finds no loaded dialog.
    ForgetLoadedDialog(this);
    QDialog::done(result);
}

void PelnorConfig::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), kBackground);
}

PelnorConfig* LoadedPelnorConfig() {
    return LoadedDialog<PelnorConfig>();
}

PelnorConfig& LoadPelnorConfig(PelnorMod& mod, SettingsStore& store, QWidget* mainWindow) {
    // The factory runs only when no dialog is loaded, so Form_Load runs once per load; a dialog
    // already loaded keeps the edits made so far.
    return LoadDialogOnce<PelnorConfig>([&] {
        auto* dialog = new PelnorConfig(mod, store, mainWindow, PrimaryScreenMetrics());
        dialog->Form_Load();
        return dialog;
    });
}

void ShowPelnorConfig(PelnorMod& mod, SettingsStore& store, QWidget* mainWindow) {
    ShowCentredOrRaise(LoadPelnorConfig(mod, store, mainWindow));
}
