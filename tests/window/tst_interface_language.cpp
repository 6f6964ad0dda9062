// The interface in the language of the desktop it starts on: the same executable runs under
// LANG=en_US.UTF-8, ja_JP.UTF-8 and C, installs the translators as the program does, and checks
// the menu, the month designation dialog, the customisation dialog's tabs, Qt's own buttons and
// the help against what that language should show.
#include "clock.h"
#include "help_window.h"
#include "interface_language.h"
#include "pelnor_config.h"
#include "pelnor_desig.h"
#include "pelnor_dummy.h"
#include "pelnor_main.h"
#include "pelnor_mod.h"
#include "settings_store.h"
#include "temp_home.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {

// What one LANG should show; each list is compared in order against the widgets.
struct Expected {
    // The language DesktopInterfaceLanguage must report under that LANG.
    InterfaceLanguage language;
    // Each action's text in menu order; the empty entries sit where the separators are, since a
    // separator's text is empty.
    QStringList menu;
    QStringList desig; // title, year label, month label, the current-month button
    QStringList configTabs;
    QString cancel; // Qt's own standard button
    // The text the help viewer must start with, because the reader's own part of the help comes
    // first.
    QString helpStart;
};

// These Japanese texts serve both ja_JP and C, because under C the program keeps its Japanese
// source strings.
const QStringList kJapaneseMenu{
    "前月(&P)",     "翌月(&N)", "指定の月(&T)...", "", "カスタマイズ(&C)...", "",
    "ヘルプ(&H)..", "",         "終了(&Q)"};
const QStringList kJapaneseDesig{"表示する月の指定", "年", "月", "今月"};
const QStringList kJapaneseTabs{"文字フォント", "文字色", "表記", "記念日"};
const QString kJapaneseHelp = "Pelnor — デスクトップ カレンダー";

// By the LANG the test runs under; an unknown one fails the test.
std::optional<Expected> ExpectedFor(const QByteArray& lang) {
    if (lang == "en_US.UTF-8") {
        return Expected{InterfaceLanguage::English,
                        {"&Previous month", "&Next month", "Go &to a month...", "", "&Customise...",
                         "", "&Help..", "", "&Quit"},
                        {"Choose the month to show", "Y", "M", "Today"},
                        {"Font", "Colours", "Notation", "Memorial day"},
                        "Cancel",
                        "Pelnor — a desktop calendar (English)"};
    }
    if (lang == "ja_JP.UTF-8") {
        return Expected{InterfaceLanguage::Japanese,
                        kJapaneseMenu,
                        kJapaneseDesig,
                        kJapaneseTabs,
                        "キャンセル",
                        kJapaneseHelp};
    }
    // Under C, the program's texts are Japanese while Qt's own Cancel stays in English, so only
    // the cancel field differs from the ja_JP row.
    if (lang == "C") {
        return Expected{InterfaceLanguage::Japanese,
                        kJapaneseMenu,
                        kJapaneseDesig,
                        kJapaneseTabs,
                        "Cancel",
                        kJapaneseHelp};
    }
    // Any other LANG yields nothing, and initTestCase then fails with a message naming the
    // accepted ones.
    return std::nullopt;
}

} // namespace

class TestInterfaceLanguage : public QObject {
    Q_OBJECT
    TempHome home_;
    // An empty program folder for PelnorMod; the help, by contrast, is read from beside the test
    // executable.
    QTemporaryDir programDir_;
    FixedClock clock_{QDate(2026, 12, 13)};
    // A 1024 x 768 screen at 96 dpi; every slot sizes its windows and dialogs with these metrics.
    const ScreenMetrics metrics_ = MetricsFor(1024, 768, 96, 96);
    // Filled by initTestCase, which runs before every other slot.
    Expected expected_;

private slots:
    void initTestCase() {
        const QByteArray lang = qgetenv("LANG");
        const std::optional<Expected> expected = ExpectedFor(lang);
        QVERIFY2(expected, "run under LANG=en_US.UTF-8, ja_JP.UTF-8 or C");
        expected_ = *expected;
        // LC_ALL or LANGUAGE would take precedence over LANG when the locale is read, and the run
        // would then not test the LANG it checked.
        QVERIFY(qEnvironmentVariableIsEmpty("LC_ALL") && qEnvironmentVariableIsEmpty("LANGUAGE"));
        // From here on, any warning fails the test.
        QTest::failOnWarning(QRegularExpression(".*"));
        // Translators are loaded from the test executable's own folder, as the program loads them
        // from its own.
        InstallInterfaceLanguage(QCoreApplication::applicationDirPath());
    }

    // Only Japanese and C map to Japanese; every other language in these rows falls to English,
    // even one that is not English.
    void languageOfTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<InterfaceLanguage>("language");
        QTest::newRow("Japanese") << "ja_JP" << InterfaceLanguage::Japanese;
        QTest::newRow("C keeps the source") << "C" << InterfaceLanguage::Japanese;
        QTest::newRow("American English") << "en_US" << InterfaceLanguage::English;
        QTest::newRow("British English") << "en_GB" << InterfaceLanguage::English;
        QTest::newRow("German: English, not the source") << "de_DE" << InterfaceLanguage::English;
        QTest::newRow("Chinese: English too") << "zh_CN" << InterfaceLanguage::English;
    }
    void languageOfTheLocale() {
        QFETCH(QString, locale);
        QFETCH(InterfaceLanguage, language);
        QCOMPARE(InterfaceLanguageFor(QLocale(locale)), language);
    }

    void desktopLanguage() { QCOMPARE(DesktopInterfaceLanguage(), expected_.language); }

    // The popup menu belongs to PelnorDummy, which needs a PelnorMod and a PelnorMain, so the
    // whole chain is built.
    void menuItems() {
        PelnorMod mod(clock_, programDir_.path());
        SettingsStore store("PelnorVantu");
        PelnorMain main(mod, store, metrics_);
        PelnorDummy dummy(mod, main);
        QStringList items;
        for (const QAction* item : dummy.mnuPop()->actions()) {
            items << item->text();
        }
        QCOMPARE(items, expected_.menu);
    }

    void dialogs() {
        PelnorMod mod(clock_, programDir_.path());
        PelnorDesig desig(mod, metrics_);
        QCOMPARE((QStringList{desig.windowTitle(), desig.Label1()->text(), desig.Label2()->text(),
                              desig.cmdThisMonth()->text()}),
                 expected_.desig);
        SettingsStore store("PelnorVantu");
        PelnorConfig config(mod, store, nullptr, metrics_);
        QStringList tabs;
        for (int i = 0; i < config.SSTab1()->count(); ++i) {
            tabs << config.SSTab1()->tabText(i);
        }
        QCOMPARE(tabs, expected_.configTabs);
        // A bare button box shows Qt's own translation, which is separate from the program's
        // translator.
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), expected_.cancel);
    }

    // The real help document beside the program: the reader's own part comes first, and the
    // other part is still there.
    void helpInTheReadersLanguage() {
        // ShowHelp returns the widget it opened; the cast gives null if that widget is not a text
        // browser.
        auto* viewer = qobject_cast<QTextBrowser*>(
            ShowHelp("Pelnor.hlp", QCoreApplication::applicationDirPath()));
        QVERIFY(viewer);
        const QString text = viewer->toPlainText();
        // On failure, the first 80 characters are printed to show which part came first.
        QVERIFY2(text.startsWith(expected_.helpStart), qPrintable(text.left(80)));
        QVERIFY(text.contains(kJapaneseHelp));
        QVERIFY(text.contains("Pelnor — a desktop calendar (English)"));
        viewer->close();
    }

    void helpWithoutAnEnglishPartStaysAsItIs() {
        const QString japaneseOnly = "<html><body><h1>ヘルプ</h1><hr><p>続き</p></body></html>";
        // With no English part to move forward, the document is returned unchanged, even when
        // English is asked for.
        QCOMPARE(HelpInLanguage(japaneseOnly, InterfaceLanguage::English), japaneseOnly);
    }
};

QTEST_MAIN(TestInterfaceLanguage)
#include "tst_interface_language.moc"
