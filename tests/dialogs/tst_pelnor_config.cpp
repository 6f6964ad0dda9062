// The customisation dialog driven as a user drives it (clicks, keys, focus moves), offscreen at
// 96 dpi on a fixed date, with the Plimsa library registered in a private registry; what it
// stores is read back from the settings file.
#include "calendar_settings.h"
#include "clock.h"
#include "component/component_loader.h"
#include "component/dispatch.h"
#include "masked_digit_edit.h"
#include "memorial_tab.h"
#include "pelnor_config.h"
#include "pelnor_mod.h"
#include "private_copy.h"
#include "settings_store.h"
#include "temp_home.h"
#include "warning_label.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

const QString kPlimsaLibrary = PrivateCopyOf(QStringLiteral(PLIMSA_LIBRARY_PATH));

// Every "Config" key as stored, in the table's order: "key=text", "key" alone when absent.
QStringList StoredConfig() {
    const SettingsStore store(QStringLiteral("PelnorVantu"));
    QStringList keys;
    for (const char* key :
         {"FontName", "Color1", "Color2", "Color3", "Color4", "Color5", "JP/ENG1", "JP/ENG2",
          "Memorial", "MemorialDayColor", "MemorialTip", "HolidayRules"}) {
        const std::optional<QString> text =
            store.Read(QStringLiteral("Config"), QString::fromLatin1(key));
        keys << (text ? QStringLiteral("%1=%2").arg(QLatin1String(key), *text)
                      : QString::fromLatin1(key));
    }
    return keys;
}

QString Stored(const char* key) {
    return SettingsStore(QStringLiteral("PelnorVantu"))
        .Read(QStringLiteral("Config"), QString::fromLatin1(key))
        .value_or(QStringLiteral("(none)"));
}

// Writes the settings file as a person would edit it.
bool WriteSettingsFile(const QString& text) {
    QFile file(SettingsStore(QStringLiteral("PelnorVantu")).FilePath());
    const QByteArray bytes = text.toUtf8();
    return QDir().mkpath(QFileInfo(file).absolutePath()) &&
           file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// Runs act on the next modal dialog (the font chooser) once it is up.
void WhenModal(const std::function<void(QWidget*)>& act) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            act(modal);
        }
    });
    poll->start();
}

} // namespace

class TestPelnorConfig : public QObject {
    Q_OBJECT
    TempHome home_;
    QTemporaryDir programDir_; // no holiday file: the built-in list
    FixedClock clock_{QDate(2024, 5, 20)};
    const ComponentLibrary* plimsa_ = nullptr;

    // A started calendar: its settings read from the file, a stand-in for its window, and every
    // month it renders.
    struct Calendar {
        PelnorMod mod;
        SettingsStore store{QStringLiteral("PelnorVantu")};
        QWidget mainWindow;
        int lowered = 0;
        std::vector<MonthGrid> rendered;
        Calendar(const Clock& clock, const QString& dir) : mod(clock, dir) {
            LoadConfigSettings(store, mod.settings);
            QObject::connect(&mod, &PelnorMod::MonthRendered, &mainWindow,
                             [this](const MonthGrid& grid) { rendered.push_back(grid); });
        }
    };
    std::unique_ptr<Calendar> calendar_;

    // Counts the main window's trips to the bottom of the stack.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (calendar_ && watched == &calendar_->mainWindow &&
            event->type() == QEvent::ZOrderChange) {
            ++calendar_->lowered;
        }
        return QObject::eventFilter(watched, event);
    }

    void Start() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        calendar_ = std::make_unique<Calendar>(clock_, programDir_.path());
        calendar_->mainWindow.installEventFilter(this);
    }
    // The customise command; the dialog shown and active.
    PelnorConfig* Customise() {
        ShowPelnorConfig(calendar_->mod, calendar_->store, &calendar_->mainWindow);
        PelnorConfig* dialog = LoadedPelnorConfig();
        if (dialog && !QTest::qWaitForWindowActive(dialog)) {
            qWarning("the customisation dialog did not become active");
        }
        return dialog;
    }
    static bool Unloaded() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return LoadedPelnorConfig() == nullptr;
    }
    static void ClickTab(PelnorConfig* dialog, int index) {
        QTabBar* bar = dialog->SSTab1()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    static QStringList ColorTexts(PelnorConfig* dialog) {
        QStringList texts;
        for (int i = 0; i < 5; ++i) {
            texts << dialog->Combo1(i)->currentText();
        }
        return texts;
    }
    // Types into a digit field from its first position, as a click at its left edge does.
    static void Type(QLineEdit* field, const QString& text) {
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(3, field->height() / 2));
        QTest::keyClicks(field, text);
    }
    static void Leave(QWidget* field) { QTest::keyClick(field, Qt::Key_Tab); }
    // Text as a user types it: ASCII on the keys, anything else through the input method.
    static void TypeText(QWidget* field, const QString& text) {
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(field, c.toLatin1());
            } else {
                QInputMethodEvent commit;
                commit.setCommitString(c);
                QApplication::sendEvent(field, &commit);
            }
        }
    }

private slots:
    void initTestCase() {
        QString error;
        plimsa_ = LoadComponentLibrary(kPlimsaLibrary, &error);
        QVERIFY2(plimsa_ != nullptr, qUtf8Printable(error));
        QCOMPARE(plimsa_->registerServer(), kResultOk);
    }
    void init() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QFile::remove(SettingsStore(QStringLiteral("PelnorVantu")).FilePath());
        clock_.Set(QDate(2024, 5, 20));
    }
    void cleanup() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete LoadedPelnorConfig();
        calendar_.reset();
        // The warning's control went with the dialog.
        QCOMPARE(plimsa_->canUnloadNow(), kResultOk);
    }

    // The first opening after a first run shows the defaults, and the warning runs.
    void firstOpening() {
        Start();
        PelnorConfig* dialog = Customise();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), "カレンダーのカスタマイズ");
        QCOMPARE(dialog->size(), QSize(356, 241));
        QCOMPARE(dialog->geometry().center(), dialog->screen()->geometry().center());
        QCOMPARE(dialog->SSTab1()->currentIndex(), 0);
        QCOMPARE(dialog->SSTab1()->tabText(3), "記念日");
        QCOMPARE(dialog->LblFontName()->text(), "Comic Sans MS");
        QCOMPARE(ColorTexts(dialog), (QStringList{"水色", "黄色", "青", "赤", "緑"}));
        QCOMPARE(dialog->Combo2(0)->currentText(), "英語");
        QCOMPARE(dialog->Combo2(1)->currentText(), "英語");
        QVERIFY(dialog->chkHolidayLaw()->isChecked()); // the law's holidays by default
        const MemorialTab* tab = dialog->Memorial();
        QVERIFY(tab->Option1(0)->isChecked() && tab->Option2(0)->isChecked());
        QVERIFY(!tab->MaskEdBox1(0)->isEnabled() && !tab->MaskEdBox1(1)->isEnabled());
        QVERIFY(tab->MaskEdBox1(2)->isEnabled());
        QCOMPARE(tab->MaskEdBox1(2)->Value(), QString());
        QCOMPARE(tab->Combo3()->currentText(), "紫");
        QCOMPARE(tab->Text1()->text(), QString());
        QCOMPARE(calendar_->lowered, 1); // the main window went back to the bottom

        // Set up in its order: red, sized to the text, 11 points bold, 50 ms, left marquee.
        QWidget* warning = dialog->AniLabel1();
        QVERIFY(warning);
        const QVariantList expected{255, -1, 11.0, -1, 50, WarningText(), 3};
        const qint32 dispIds[] = {0x68030005, 0x68030011, 0x68030008, 0x6803000A,
                                  0x68030001, 0x6803000D, 0x68030000};
        for (size_t i = 0; i < std::size(dispIds); ++i) {
            QCOMPARE(GetProperty(*warning, dispIds[i]).value, expected.at(qsizetype(i)));
        }
        auto* label1 = warning->findChild<QLabel*>(QStringLiteral("Label1"));
        QCOMPARE(label1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        ClickTab(dialog, 2);
        QTRY_VERIFY(label1->text() != WarningText()); // it runs once it can be seen
    }

    // Cancel, Esc and the close box: nothing changes, nothing is stored or drawn, the dialog
    // unloads, and the next opening shows the stored colours again.
    void restoreDefaultsThenLeave_data() {
        QTest::addColumn<int>("how"); // 0 Cancel, 1 Esc, 2 close box
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("close box") << 2;
    }
    void restoreDefaultsThenLeave() {
        QFETCH(int, how);
        QVERIFY(WriteSettingsFile("[Config]\nColor1=15\nColor2=0\nColor3=13\nColor4=9\n"
                                  "Color5=14\n"));
        Start();
        PelnorConfig* dialog = Customise();
        QCOMPARE(ColorTexts(dialog), (QStringList{"白", "黒", "紫", "青", "黄色"}));
        ClickTab(dialog, 1);
        QTest::mouseClick(dialog->cmdColDef(), Qt::LeftButton);
        QCOMPARE(ColorTexts(dialog), (QStringList{"水色", "黄色", "青", "赤", "緑"}));
        if (how == 0) {
            QTest::mouseClick(dialog->cmdCancel(), Qt::LeftButton);
        } else if (how == 1) {
            QTest::keyClick(dialog->Combo1(0), Qt::Key_Escape);
        } else {
            QVERIFY(dialog->close());
        }
        QVERIFY(Unloaded());
        QCOMPARE(Stored("Color1"), "15");
        QCOMPARE(Stored("FontName"), "(none)");
        QCOMPARE(calendar_->mod.settings.iColor[1], 15);
        QVERIFY(calendar_->rendered.empty());
        dialog = Customise();
        QCOMPARE(ColorTexts(dialog), (QStringList{"白", "黒", "紫", "青", "黄色"}));
    }

    // The default colours come back and are stored; the memorial colour stays as it was.
    void restoreDefaultsThenOk() {
        QVERIFY(WriteSettingsFile("[Config]\nColor1=15\nColor2=0\nColor3=13\nColor4=9\n"
                                  "Color5=14\nMemorialDayColor=9\n"));
        Start();
        PelnorConfig* dialog = Customise();
        ClickTab(dialog, 1);
        QTest::mouseClick(dialog->cmdColDef(), Qt::LeftButton);
        QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
        QVERIFY(Unloaded());
        const QStringList stored = StoredConfig();
        QCOMPARE(stored.mid(1, 5),
                 (QStringList{"Color1=11", "Color2=14", "Color3=9", "Color4=12", "Color5=10"}));
        QCOMPARE(Stored("MemorialDayColor"), "9");
        QCOMPARE(calendar_->mod.settings.iColor, (std::array<ColorCode, 6>{0, 11, 14, 9, 12, 10}));
    }

    // OK without a change writes every key with the same values and draws the month shown
    // again: one reached with the menu's previous command stays in view.
    void okWithoutChanges() {
        Start();
        QVERIFY(calendar_->mod.ShowMonthOffset(-2)); // March 2024
        calendar_->rendered.clear();
        PelnorConfig* dialog = Customise();
        QTest::keyClick(dialog->cmdOK(), Qt::Key_Return);
        QVERIFY(Unloaded());
        QCOMPARE(StoredConfig(), (QStringList{"FontName=Comic Sans MS", "Color1=11", "Color2=14",
                                              "Color3=9", "Color4=12", "Color5=10", "JP/ENG1=False",
                                              "JP/ENG2=False", "Memorial=", "MemorialDayColor=13",
                                              "MemorialTip=", "HolidayRules=Law"}));
        QCOMPARE(calendar_->rendered.size(), size_t{1});
        QCOMPARE(calendar_->rendered.back().title.caption, "2024  March");
        QCOMPARE(calendar_->mod.MonthOffset(), -2);
    }

    // "日本語" for the title by the keyboard, "英語" kept for the headers.
    void japaneseTitleEnglishHeaders() {
        Start();
        PelnorConfig* dialog = Customise();
        ClickTab(dialog, 2);
        dialog->Combo2(0)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(dialog->Combo2(0), Qt::Key_Up);
        QCOMPARE(dialog->Combo2(0)->currentText(), "日本語");
        QTest::keyClick(dialog->Combo2(0), Qt::Key_Enter);
        QVERIFY(Unloaded());
        QCOMPARE(Stored("JP/ENG1"), "True");
        QCOMPARE(Stored("JP/ENG2"), "False");
        const MonthGrid& shown = calendar_->rendered.back();
        QCOMPARE(shown.title.caption, "令和6年  5月");
        QCOMPARE(shown.headers[0].caption, "Sun");
    }

    // A stored code shows its list entry, or no selection when it has none; OK stores the code
    // of what is shown.
    void storedColourCodes_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("shownIndex");
        QTest::addColumn<QString>("storedAfterOk");
        QTest::newRow("8, by hand: 黒") << "8" << 0 << "0";
        QTest::newRow("7: no entry") << "7" << -1 << "7";
        QTest::newRow("3: no entry") << "3" << -1 << "7";
        QTest::newRow("-1: no entry") << "-1" << -1 << "7";
        QTest::newRow("99: no entry") << "99" << -1 << "7";
        QTest::newRow("15: 白") << "15" << 7 << "15";
    }
    void storedColourCodes() {
        QFETCH(QString, stored);
        QFETCH(int, shownIndex);
        QFETCH(QString, storedAfterOk);
        QVERIFY(WriteSettingsFile("[Config]\nColor2=" + stored + "\nMemorialDayColor=" + stored +
                                  "\n"));
        Start();
        PelnorConfig* dialog = Customise();
        QCOMPARE(dialog->Combo1(1)->currentIndex(), shownIndex);
        QCOMPARE(dialog->Memorial()->Combo3()->currentIndex(), shownIndex);
        QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
        QCOMPARE(Stored("Color2"), storedAfterOk);
        QCOMPARE(Stored("MemorialDayColor"), storedAfterOk);
    }

    // The chooser: a cancel changes nothing; a choice gives only its face, whatever size and
    // style were chosen with it.
    void fontChooser() {
        Start();
        PelnorConfig* dialog = Customise();
        QFont offered;
        WhenModal([&offered](QWidget* modal) {
            auto* chooser = qobject_cast<QFontDialog*>(modal);
            QVERIFY(chooser);
            offered = chooser->currentFont();
            chooser->reject();
        });
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
        QTest::mouseClick(dialog->cmdFont(), Qt::LeftButton);
        QCOMPARE(offered.pointSizeF(), 16.0);
        QCOMPARE(dialog->LblFontName()->text(), "Comic Sans MS");

        WhenModal([](QWidget* modal) {
            auto* chooser = qobject_cast<QFontDialog*>(modal);
            QVERIFY(chooser);
            chooser->setCurrentFont(QFont(QStringLiteral("DejaVu Serif"), 30, QFont::Bold, true));
            chooser->accept();
        });
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
        QTest::mouseClick(dialog->cmdFont(), Qt::LeftButton);
        QCOMPARE(dialog->LblFontName()->text(), "DejaVu Serif");
        QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
        QCOMPARE(Stored("FontName"), "DejaVu Serif");
        QCOMPARE(calendar_->rendered.back().fontName, "DejaVu Serif");
    }

    // Accepting the chooser without a pick keeps the stored name exactly, whether the face is
    // installed or drawn with a look-alike (the default, which the chooser cannot offer).
    void acceptingWithoutAPickKeepsTheFace_data() {
        QTest::addColumn<QString>("face");
        QTest::newRow("not installed: the default") << "Comic Sans MS";
        QTest::newRow("installed") << "DejaVu Serif";
    }
    void acceptingWithoutAPickKeepsTheFace() {
        QFETCH(QString, face);
        QVERIFY(WriteSettingsFile("[Config]\nFontName=" + face + "\n"));
        Start();
        PelnorConfig* dialog = Customise();
        QString offered;
        WhenModal([&offered](QWidget* modal) {
            auto* chooser = qobject_cast<QFontDialog*>(modal);
            QVERIFY(chooser);
            offered = chooser->currentFont().family();
            chooser->accept();
        });
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
        QTest::mouseClick(dialog->cmdFont(), Qt::LeftButton);
        QVERIFY(!offered.isEmpty());
        QCOMPARE(dialog->LblFontName()->text(), face);
        QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
        QCOMPARE(Stored("FontName"), face);
        QCOMPARE(calendar_->rendered.back().fontName, face);
    }

    // The memorial tab opens on the stored rule and OK stores it unchanged; 1999/XX/1 keeps its
    // year (choosing every month while the tab is filled does not choose every year).
    void memorialRules_data() {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("options"); // year option, month option: "every" or "given"
        QTest::addColumn<QString>("fields");  // year|month|day
        QTest::newRow("empty") << ""
                               << "every every"
                               << "||";
        QTest::newRow("15th of every month") << "XXXX/XX/15"
                                             << "every every"
                                             << "||15";
        QTest::newRow("one day") << "1999/12/24"
                                 << "given given"
                                 << "1999|12|24";
        QTest::newRow("29 April") << "XXXX/4/29"
                                  << "every given"
                                  << "|4|29";
        QTest::newRow("every month of 1999") << "1999/XX/1"
                                             << "given every"
                                             << "1999||1";
        QTest::newRow("month written 04") << "XXXX/04/29"
                                          << "every given"
                                          << "|04|29";
        QTest::newRow("day written 015: the 15th the calendar marks") << "XXXX/XX/015"
                                                                      << "every every"
                                                                      << "||15";
    }
    void memorialRules() {
        QFETCH(QString, rule);
        QFETCH(QString, options);
        QFETCH(QString, fields);
        QVERIFY(WriteSettingsFile("[Config]\nMemorial=" + rule + "\n"));
        Start();
        PelnorConfig* dialog = Customise();
        const MemorialTab* tab = dialog->Memorial();
        const auto option = [](bool given) { return given ? "given" : "every"; };
        QCOMPARE(QStringLiteral("%1 %2").arg(option(tab->Option1(1)->isChecked()),
                                             option(tab->Option2(1)->isChecked())),
                 options);
        QCOMPARE(QStringLiteral("%1|%2|%3")
                     .arg(tab->MaskEdBox1(0)->Value(), tab->MaskEdBox1(1)->Value(),
                          tab->MaskEdBox1(2)->Value()),
                 fields);
        QCOMPARE(tab->MaskEdBox1(0)->isEnabled(), tab->Option1(1)->isChecked());
        QCOMPARE(tab->MaskEdBox1(1)->isEnabled(), tab->Option2(1)->isChecked());
        QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
        QCOMPARE(Stored("Memorial"), rule);
    }

    // A rule edited into the file by hand that the tab cannot show: said once, the tab opens
    // as no memorial day, and the rule stays as stored until the tab is changed.
    void handEditedRule_data() {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("change"); // "", "day 7" or "clear"
        QTest::addColumn<QString>("stored");
        QTest::newRow("one slash, OK alone") << "XXXX/15"
                                             << ""
                                             << "XXXX/15";
        QTest::newRow("day 100, OK alone") << "XXXX/XX/100"
                                           << ""
                                           << "XXXX/XX/100";
        QTest::newRow("one slash, a day typed") << "XXXX/15"
                                                << "day 7"
                                                << "XXXX/XX/7";
        QTest::newRow("one slash, cleared") << "XXXX/15"
                                            << "clear"
                                            << "";
    }
    void handEditedRule() {
        QFETCH(QString, rule);
        QFETCH(QString, change);
        QFETCH(QString, stored);
        QVERIFY(WriteSettingsFile("[Config]\nMemorial=" + rule + "\n"));
        Start();
        QTest::ignoreMessage(
            QtWarningMsg,
            qPrintable(QStringLiteral("the memorial tab cannot show the stored memorial day "
                                      "rule \"%1\"; it shows no memorial day and keeps the "
                                      "rule unless the tab is changed")
                           .arg(rule)));
        PelnorConfig* dialog = Customise();
        MemorialTab* tab = dialog->Memorial();
        QVERIFY(tab->Option1(0)->isChecked() && tab->Option2(0)->isChecked());
        QCOMPARE(tab->MaskEdBox1(2)->Value(), QString());
        ClickTab(dialog, 3);
        if (change == "day 7") {
            Type(tab->MaskEdBox1(2), QStringLiteral("7"));
        } else if (change == "clear") {
            QTest::mouseClick(tab->cmdClear(), Qt::LeftButton);
        }
        QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
        QCOMPARE(Stored("Memorial"), stored);
        QCOMPARE(calendar_->mod.settings.stMemorial, stored);
    }

    // A tooltip and a face with the INI store's special characters, Japanese text and blanks
    // inside come back unchanged after OK and a restart.
    void textsSurviveARestart() {
        const QString face = QStringLiteral("Ｍ,S; \"Gothic\" 'x' = [y] #z \\w 明朝");
        const QString tip = QStringLiteral("a,b; \"c\" = [d] #e \\f 記念日　です");
        QVERIFY(SettingsStore(QStringLiteral("PelnorVantu"))
                    .WriteSetting(QStringLiteral("Config"), QStringLiteral("FontName"), face));
        Start();
        PelnorConfig* dialog = Customise();
        QCOMPARE(dialog->LblFontName()->text(), face);
        ClickTab(dialog, 3);
        QLineEdit* text1 = dialog->Memorial()->Text1();
        QTest::mouseClick(text1, Qt::LeftButton);
        TypeText(text1, "  " + tip + "  ");
        Type(dialog->Memorial()->MaskEdBox1(2), QStringLiteral("15"));
        QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);

        Start(); // restart
        QCOMPARE(calendar_->mod.settings.stFontName, face);
        QCOMPARE(calendar_->mod.settings.stMemorialTip, tip);
        QCOMPARE(calendar_->mod.settings.stMemorial, "XXXX/XX/15");
        dialog = Customise();
        QCOMPARE(dialog->LblFontName()->text(), face);
        QCOMPARE(dialog->Memorial()->Text1()->text(), tip);
    }

    // Leaving a field corrects it (and only it); the window losing the keyboard does not. The
    // rows show each field's wiring, the clock's year among it; the rules: tst_memorial_entry.
    void correctionsOnLeaving_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("fields"); // year|month|day after leaving each in turn
        QTest::newRow("month 13") << ""
                                  << "13"
                                  << ""
                                  << "|12|";
        QTest::newRow("31 April") << ""
                                  << "4"
                                  << "31"
                                  << "|4|30";
        QTest::newRow("30 February 1999") << "1999"
                                          << "2"
                                          << "30"
                                          << "1999|2|28";
        QTest::newRow("30 February, no year: 2024") << ""
                                                    << "2"
                                                    << "30"
                                                    << "|2|29";
    }
    void correctionsOnLeaving() {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, fields);
        Start();
        PelnorConfig* dialog = Customise();
        ClickTab(dialog, 3);
        const MemorialTab* tab = dialog->Memorial();
        QTest::mouseClick(tab->Option1(1), Qt::LeftButton);
        QTest::mouseClick(tab->Option2(1), Qt::LeftButton);
        for (int index : {0, 1, 2}) {
            Type(tab->MaskEdBox1(index), QStringList{year, month, day}.at(index));
            Leave(tab->MaskEdBox1(index));
        }
        QCOMPARE(QStringLiteral("%1|%2|%3")
                     .arg(tab->MaskEdBox1(0)->Value(), tab->MaskEdBox1(1)->Value(),
                          tab->MaskEdBox1(2)->Value()),
                 fields);
    }

    void leavingOneFieldLeavesTheOthers() {
        Start();
        PelnorConfig* dialog = Customise();
        ClickTab(dialog, 3);
        const MemorialTab* tab = dialog->Memorial();
        QTest::mouseClick(tab->Option2(1), Qt::LeftButton);
        Type(tab->MaskEdBox1(2), QStringLiteral("31"));
        Leave(tab->MaskEdBox1(2));
        Type(tab->MaskEdBox1(1), QStringLiteral("4"));
        Leave(tab->MaskEdBox1(1));
        QCOMPARE(tab->MaskEdBox1(2)->Value(), "31");
        // Another window taking the keyboard is no leaving of the field.
        Type(tab->MaskEdBox1(2), QStringLiteral("45"));
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCOMPARE(tab->MaskEdBox1(2)->Value(), "45");
        // OK by Enter in the field it was typed in: the rule takes it as it stands.
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTest::keyClick(tab->MaskEdBox1(2), Qt::Key_Return);
        QCOMPARE(Stored("Memorial"), "XXXX/4/45");
    }

    // Every month chooses every year; a given month leaves the year option alone.
    void optionReactions() {
        QVERIFY(WriteSettingsFile("[Config]\nMemorial=1999/12/24\n"));
        Start();
        PelnorConfig* dialog = Customise();
        ClickTab(dialog, 3);
        const MemorialTab* tab = dialog->Memorial();
        QTest::mouseClick(tab->Option2(0), Qt::LeftButton);
        QVERIFY(tab->Option1(0)->isChecked());
        QVERIFY(!tab->MaskEdBox1(0)->isEnabled() && !tab->MaskEdBox1(1)->isEnabled());
        QTest::mouseClick(tab->Option1(1), Qt::LeftButton); // a given year after that
        QTest::mouseClick(tab->Option2(1), Qt::LeftButton);
        QVERIFY(tab->Option1(1)->isChecked());
        QVERIFY(tab->MaskEdBox1(0)->isEnabled() && tab->MaskEdBox1(1)->isEnabled());
        QTest::mouseClick(tab->Option2(0), Qt::LeftButton);
        QTest::mouseClick(tab->Option1(1), Qt::LeftButton);
        QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
        QCOMPARE(Stored("Memorial"), "1999/XX/24"); // the month left in its field does not count
    }

    // Rules OK makes from what the tab holds.
    void incompleteRules_data() {
        QTest::addColumn<bool>("givenYear");
        QTest::addColumn<QString>("year");
        QTest::addColumn<bool>("givenMonth");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("rule");
        QTest::newRow("given year left empty") << true << "" << true << "5"
                                               << "3"
                                               << "";
        QTest::newRow("given month left empty") << false << "" << true << ""
                                                << "3"
                                                << "";
        QTest::newRow("no day") << false << "" << false << ""
                                << ""
                                << "";
        QTest::newRow("month typed 04") << false << "" << true << "04"
                                        << "29"
                                        << "XXXX/04/29";
    }
    void incompleteRules() {
        QFETCH(bool, givenYear);
        QFETCH(QString, year);
        QFETCH(bool, givenMonth);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, rule);
        Start();
        PelnorConfig* dialog = Customise();
        ClickTab(dialog, 3);
        const MemorialTab* tab = dialog->Memorial();
        QTest::mouseClick(tab->Option1(givenYear ? 1 : 0), Qt::LeftButton);
        QTest::mouseClick(tab->Option2(givenMonth ? 1 : 0), Qt::LeftButton);
        QTest::mouseClick(tab->Option1(givenYear ? 1 : 0), Qt::LeftButton);
        const QStringList typed{year, month, day};
        for (int index : {0, 1, 2}) {
            MaskedDigitEdit* field = tab->MaskEdBox1(index);
            if (field->isEnabled() && !typed[index].isEmpty()) {
                Type(field, typed[index]);
            }
        }
        QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
        QCOMPARE(Stored("Memorial"), rule);
    }

    // Clear empties the fields and the tooltip; the memorial colour stays.
    void clearThenOk() {
        QVERIFY(WriteSettingsFile(
            "[Config]\nMemorial=1999/12/24\nMemorialTip=x\nMemorialDayColor=10\n"));
        Start();
        PelnorConfig* dialog = Customise();
        ClickTab(dialog, 3);
        QTest::mouseClick(dialog->Memorial()->cmdClear(), Qt::LeftButton);
        QVERIFY(dialog->Memorial()->Option1(1)->isChecked()); // the options stay
        QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
        QCOMPARE(Stored("Memorial"), "");
        QCOMPARE(Stored("MemorialTip"), "");
        QCOMPARE(Stored("MemorialDayColor"), "10");
    }

    // The holiday rules' checkbox starts ticked with no key stored (the law is the default),
    // and unticking stores the fixed table and applies it.
    void holidayRules() {
        Start();
        PelnorConfig* dialog = Customise();
        ClickTab(dialog, 1);
        QCOMPARE(dialog->chkHolidayLaw()->text(), "祝日を祝日法に従って年ごとに計算する");
        QVERIFY(dialog->chkHolidayLaw()->isChecked());
        QTest::mouseClick(dialog->chkHolidayLaw(), Qt::LeftButton);
        QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
        QCOMPARE(Stored("HolidayRules"), "Table");
        QCOMPARE(calendar_->mod.settings.holidayRules, HolidayRules::Table);
        dialog = Customise();
        QVERIFY(!dialog->chkHolidayLaw()->isChecked());
    }

    // The customise command while the dialog is open brings that one forward, edits and all.
    void customiseAgainKeepsTheEdits() {
        Start();
        PelnorConfig* first = Customise();
        first->Combo1(0)->setCurrentIndex(7);
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
        QCOMPARE(Customise(), first);
        QCOMPARE(first->Combo1(0)->currentText(), "白");
        QCOMPARE(QApplication::activeWindow(), first);
    }

    // Loaded hidden at start, shown by the command, unloaded on close and loaded afresh.
    void loadShowUnloadLoad() {
        Start();
        PelnorConfig& loaded =
            LoadPelnorConfig(calendar_->mod, calendar_->store, &calendar_->mainWindow);
        QVERIFY(!loaded.isVisible());
        QCOMPARE(loaded.LblFontName()->text(), "Comic Sans MS");
        QCOMPARE(calendar_->lowered, 1);
        QCOMPARE(Customise(), &loaded);
        QCOMPARE(calendar_->lowered, 1); // showing a loaded dialog does not load it again
        loaded.Combo1(0)->setCurrentIndex(7);
        QTest::mouseClick(loaded.cmdCancel(), Qt::LeftButton);
        QVERIFY(Unloaded());
        calendar_->mod.settings.stFontName = QStringLiteral("DejaVu Sans");
        PelnorConfig* again = Customise();
        QCOMPARE(again->LblFontName()->text(), "DejaVu Sans");
        QCOMPARE(again->Combo1(0)->currentText(), "水色");
        QCOMPARE(calendar_->lowered, 2);
    }

    // Loaded at the first customise command: a month moved to and settings changed elsewhere
    // since the start are what it shows, and its OK draws the month moved to.
    void firstOpeningAfterChangesElsewhere() {
        Start();
        QVERIFY(calendar_->mod.ShowMonthOffset(3)); // August 2024
        CalendarSettings changed = calendar_->mod.settings;
        changed.stFontName = QStringLiteral("DejaVu Serif");
        changed.iColor.at(1) = 15;
        changed.bJapanese.at(2) = true;
        changed.holidayRules = HolidayRules::Table;
        calendar_->mod.UpdateSettings(changed);
        QVERIFY(LoadedPelnorConfig() == nullptr);
        calendar_->rendered.clear();
        PelnorConfig* dialog = Customise();
        QCOMPARE(dialog->LblFontName()->text(), "DejaVu Serif");
        QCOMPARE(ColorTexts(dialog), (QStringList{"白", "黄色", "青", "赤", "緑"}));
        QCOMPARE(dialog->Combo2(0)->currentText(), "英語");
        QCOMPARE(dialog->Combo2(1)->currentText(), "日本語");
        QVERIFY(!dialog->chkHolidayLaw()->isChecked());
        QVERIFY(dialog->AniLabel1() != nullptr);
        QCOMPARE(calendar_->lowered, 1);
        QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
        QVERIFY(Unloaded());
        QCOMPARE(calendar_->mod.MonthOffset(), 3);
        const MonthGrid& shown = calendar_->rendered.back();
        QCOMPARE(shown.title.caption, "2024  August");
        QCOMPARE(shown.fontName, "DejaVu Serif");
        QCOMPARE(shown.headers[0].caption, "日");
        QCOMPARE(Stored("Color1"), "15");
    }

    // Without the control library the dialog still works, and says what is missing.
    void withoutTheWarningControl() {
        QCOMPARE(plimsa_->unregisterServer(), kResultOk);
        Start();
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(
                                 "^the customisation dialog shows no running warning: .+")));
        PelnorConfig* dialog = Customise();
        QCOMPARE(plimsa_->registerServer(), kResultOk);
        QVERIFY(dialog->AniLabel1() == nullptr);
        QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
        QCOMPARE(Stored("Color1"), "11");
    }

    // Quitting with the dialog open takes it along before the calendar goes.
    void quittingUnloadsTheDialog() {
        Start();
        QVERIFY(Customise());
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        QVERIFY(LoadedPelnorConfig() == nullptr);
    }
};

QTEST_MAIN(TestPelnorConfig)
#include "tst_pelnor_config.moc"
