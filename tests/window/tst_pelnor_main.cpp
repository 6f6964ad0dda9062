/*
 * Drives the main calendar window on the offscreen platform, with a date the test sets and a
 * settings file it writes. It checks what the labels, the position, the keys, the mouse presses
 * and the menu really do. Each slot builds a Calendar of model, settings store and window; Load
 * also runs Form_Load, which fills the labels and places the window, and Form_Unload is what
 * writes the position back. init removes the settings file and resets the date before each slot,
 * so a slot must write its settings before it loads. Labels 0 to 6 are the weekday headers, and 7
 * to 48 are the six-week grid.
 */
#include "clock.h"
#include "font_substitutes.h"
#include "notification_area.h"
#include "pelnor_dummy.h"
#include "pelnor_main.h"
#include "pelnor_mod.h"
#include "position_text.h"
#include "settings_store.h"
#include "temp_home.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

// The main window offscreen at 96 dpi on a fixed date: what the labels really show.
class TestPelnorMain : public QObject {
    Q_OBJECT
    TempHome home_;
    QTemporaryDir programDir_; // no holiday file: the law's holidays, or the built-in list
    // 10 October 1999; init restores it, because some slots move the date.
    FixedClock clock_{QDate(1999, 10, 10)};
    const ScreenMetrics metrics_ = MetricsFor(1024, 768, 96, 96);

    // Members are built in declaration order, so the model and the store exist before the window
    // takes them, and the window is destroyed first.
    struct Calendar {
        PelnorMod mod;
        // Reads whatever settings file init left or a slot wrote.
        SettingsStore store{"PelnorVantu"};
        PelnorMain window;
        Calendar(const Clock& clock, const QString& dir, const ScreenMetrics& metrics)
            : mod(clock, dir), window(mod, store, metrics) {}
    };
    // Builds the calendar without Form_Load, so a slot can disturb the labels before the load lays
    // them out.
    std::unique_ptr<Calendar> Create() {
        return std::make_unique<Calendar>(clock_, programDir_.path(), metrics_);
    }
    std::unique_ptr<Calendar> Load() {
        auto calendar = Create();
        calendar->window.Form_Load();
        return calendar;
    }
    // The colour as #rrggbb in lower case, the form the expectations are written in.
    static QString ColorOf(const QLabel* label) {
        return label->palette().color(QPalette::WindowText).name();
    }
    // Makes the folder if needed and replaces the whole file; it returns false on any failure, so
    // the caller's QVERIFY stops the slot.
    static bool WriteSettings(const QString& text) {
        QFile file(SettingsStore("PelnorVantu").FilePath());
        const QByteArray bytes = text.toUtf8();
        return QDir().mkpath(QFileInfo(file).absolutePath()) &&
               file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(bytes) == bytes.size();
    }

private slots:
    void init() {
        // Runs before each slot and each data row, so no stored setting or moved date carries
        // over.
        QFile::remove(SettingsStore("PelnorVantu").FilePath());
        clock_.Set(QDate(1999, 10, 10));
    }

    // Label 0 at (0, 450) and label 48 at (3600, 2610) twips, 615 x 375; window 4200 x 2970.
    void layoutInTwips() {
        auto calendar = Create();
        PelnorMain& window = calendar->window;
        // Labels moved by hand beforehand must end up in the grid's places, which shows the load
        // sets every position.
        for (int index : {0, 10, 48}) { // wherever the labels stood before, the grid decides
            window.Label1(index)->move(123, 77);
        }
        window.Form_Load();
        // Twips divide by 15 at 96 dpi, so 4200 x 2970 gives 280 x 198.
        QCOMPARE(window.size(), QSize(280, 198));
        // 450 twips down is 30 pixels, and 615 x 375 is 41 x 25.
        QCOMPARE(window.Label1(0)->geometry(), QRect(0, 30, 41, 25));
        QCOMPARE(window.Label1(48)->geometry(), QRect(240, 174, 41, 25));
        // Label 10 is column 3 of row 1; columns are 40 pixels apart and rows 24, so 3 × 40 = 120
        // and 30 + 24 = 54.
        QCOMPARE(window.Label1(10)->pos(), QPoint(120, 54));
        QCOMPARE(window.Label2()->geometry(), QRect(4, 0, 280, 24));
        QVERIFY(window.Label2()->font().italic());
        // Today gives the date as yyyyMMdd.
        QCOMPARE(window.Today(), "19991010");
    }

    // October 1999 on Sunday the 10th (体育の日): the current month with today marked.
    void currentMonthOnTheLabels() {
        QVERIFY(WriteSettings("[Config]\nHolidayRules=Table\n")); // the table's substitute mark
        auto calendar = Load();
        const PelnorMain& window = calendar->window;
        // Two blanks separate the year from the month name.
        QCOMPARE(window.Label2()->text(), "1999  October");
        QCOMPARE(ColorOf(window.Label2()), "#00ffff");
        QCOMPARE(window.Label2()->font().pointSizeF(), 16.0);
        QCOMPARE(window.Label1(0)->text(), "Sun");
        QCOMPARE(window.Label1(6)->text(), "Sat");
        QCOMPARE(ColorOf(window.Label1(0)), "#ff0000");
        QCOMPARE(ColorOf(window.Label1(3)), "#ffff00");
        QCOMPARE(ColorOf(window.Label1(6)), "#0000ff");
        QCOMPARE(window.Label1(0)->font().pointSizeF(), 12.0);
        // The header face is asked for through FaceToAskFor, not under the stored name.
        QCOMPARE(window.Label1(0)->font().family(), FaceToAskFor("Comic Sans MS"));

        // The 1st is a Friday: cells 7..11 are empty, "1" in 12, "31" in 42.
        for (int k = 7; k <= 11; ++k) {
            // The grid index is 7 + weekday + day − 1, with Sunday as 0: the 1st, a Friday, lands
            // at 7 + 5 = 12 and the 31st at 12 + 30 = 42.
            QCOMPARE(window.Label1(k)->text(), QString());
        }
        QCOMPARE(window.Label1(12)->text(), "1");
        QCOMPARE(window.Label1(42)->text(), "31");
        QCOMPARE(window.Label1(43)->text(), QString());

        // 12 + 9 = 21.
        QLabel* today = window.Label1(21); // Sunday the 10th
        QCOMPARE(today->text(), "10");
        QVERIFY(today->font().bold());
        QCOMPARE(ColorOf(today), "#00ff00");
        QCOMPARE(today->toolTip(), "体育の日");
        QCOMPARE(today->font().pointSizeF(), 16.0);
        // Only today's cell may be bold in the grid.
        int boldCells = 0;
        for (int k = 7; k < 49; ++k) {
            boldCells += window.Label1(k)->font().bold() ? 1 : 0;
        }
        QCOMPARE(boldCells, 1);

        QLabel* substitute = window.Label1(22); // Monday the 11th
        QCOMPARE(ColorOf(substitute), "#ff0000");
        // The substitute day is coloured like a holiday but carries no tooltip.
        QCOMPARE(substitute->toolTip(), QString());
        QCOMPARE(ColorOf(window.Label1(23)), "#ffff00"); // Tuesday the 12th
        QCOMPARE(ColorOf(window.Label1(20)), "#0000ff"); // Saturday the 9th
    }

    // Another month: nothing bold, and no tooltip of October left over an empty cell.
    void monthOffsetOnTheLabels() {
        QVERIFY(WriteSettings("[Config]\nHolidayRules=Table\n")); // the table's names
        auto calendar = Load();
        // A tooltip placed by hand before the month changes.
        calendar->window.Label1(21)->setToolTip("left over");
        // Eight months back from October 1999 is February; its 1st sits at 7 + 1 = 8 and its 28th
        // at 35.
        QVERIFY(calendar->mod.ShowMonthOffset(-8)); // February 1999: the 1st is a Monday
        const PelnorMain& window = calendar->window;
        QCOMPARE(window.Label2()->text(), "1999  February");
        QCOMPARE(window.Label1(7)->text(), QString());
        QCOMPARE(window.Label1(8)->text(), "1");
        QCOMPARE(window.Label1(35)->text(), "28");
        // Cells after the 28th must carry neither a day nor a tooltip.
        for (int k = 36; k < 49; ++k) {
            QCOMPARE(window.Label1(k)->text(), QString());
            QCOMPARE(window.Label1(k)->toolTip(), QString());
        }
        // 8 + 10 = 18.
        QCOMPARE(window.Label1(18)->toolTip(), "建国記念日"); // Thursday the 11th
        QCOMPARE(ColorOf(window.Label1(18)), "#ff0000");
        // Today is not in February, so no cell is bold.
        for (int k = 7; k < 49; ++k) {
            QVERIFY2(!window.Label1(k)->font().bold(), qPrintable(QString::number(k)));
        }
        // Back in the current month, the 10th at cell 21 is bold again.
        QVERIFY(calendar->mod.ShowMonthOffset(8));
        QVERIFY(window.Label1(21)->font().bold());
    }

    void storedSettingsShow() {
        // With JP\ENG1 and JP\ENG2 stored as True, the title and headers show the texts checked
        // below; the stored face applies to the title and the grid alike.
        QVERIFY(WriteSettings("[Config]\nFontName=Noto Sans CJK JP\nJP\\ENG1=True\nJP\\ENG2=True\n"
                              "Color2=8\n"));
        auto calendar = Load();
        const PelnorMain& window = calendar->window;
        QCOMPARE(window.Label2()->text(), "平成11年  10月");
        QCOMPARE(window.Label1(0)->text(), "日");
        QCOMPARE(window.Label1(6)->text(), "土");
        QCOMPARE(window.Label2()->font().family(), "Noto Sans CJK JP");
        QVERIFY(window.Label2()->font().italic());
        QCOMPARE(window.Label1(30)->font().family(), "Noto Sans CJK JP");
        QCOMPARE(ColorOf(window.Label1(23)), "#808080"); // code 8: grey weekdays
    }

    // Weekdays of the law's years against the fixed table: with no key stored the calendar
    // follows the law; a stored "Table" keeps the table. Today is the 5th, out of the way.
    void holidayRulesOnTheLabels_data() {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("tip"); // empty: an ordinary weekday
        // An empty string writes nothing, leaving no HolidayRules key at all.
        const QString fresh;
        const QString table = QStringLiteral("[Config]\nHolidayRules=Table\n");
        const QString law = QStringLiteral("[Config]\nHolidayRules=Law\n");
        QTest::newRow("fresh: 成人の日 2026 on the second Monday")
            << fresh << QDate(2026, 1, 12) << "成人の日";
        QTest::newRow("fresh: 15 January 2026 no longer") << fresh << QDate(2026, 1, 15) << "";
        QTest::newRow("fresh: 天皇誕生日 2027 in February")
            << fresh << QDate(2027, 2, 23) << "天皇誕生日";
        QTest::newRow("fresh: 23 December 2026 no longer") << fresh << QDate(2026, 12, 23) << "";
        QTest::newRow("fresh: 敬老の日 2026") << fresh << QDate(2026, 9, 21) << "敬老の日";
        QTest::newRow("fresh: the day between, 2026") << fresh << QDate(2026, 9, 22) << "休日";
        QTest::newRow("fresh: 秋分の日 2026") << fresh << QDate(2026, 9, 23) << "秋分の日";
        QTest::newRow("Law as stored: 成人の日 2027") << law << QDate(2027, 1, 11) << "成人の日";
        QTest::newRow("Table: 12 January 2026 a weekday") << table << QDate(2026, 1, 12) << "";
        QTest::newRow("Table: 成人の日 on the 15th") << table << QDate(2026, 1, 15) << "成人の日";
        QTest::newRow("Table: 天皇誕生日 on 23 December")
            << table << QDate(2026, 12, 23) << "天皇誕生日";
        QTest::newRow("Table: 22 September 2026 a weekday") << table << QDate(2026, 9, 22) << "";
    }
    void holidayRulesOnTheLabels() {
        QFETCH(QString, settings);
        QFETCH(QDate, day);
        QFETCH(QString, tip);
        if (!settings.isEmpty()) {
            QVERIFY(WriteSettings(settings));
        }
        // The 5th keeps today's bold mark off every checked day, none of which is a 5th.
        clock_.Set(QDate(day.year(), day.month(), 5));
        auto calendar = Load();
        const PelnorMain& window = calendar->window;
        // For 12 January 2026, whose 1st is a Thursday, 7 + 4 + 11 = 22.
        const int index = 7 + QDate(day.year(), day.month(), 1).dayOfWeek() % 7 + day.day() - 1;
        QCOMPARE(window.Label1(index)->text(), QString::number(day.day()));
        QCOMPARE(window.Label1(index)->toolTip(), tip);
        // A holiday is red and an ordinary weekday yellow; every day in these rows falls between
        // Monday and Friday.
        QCOMPARE(ColorOf(window.Label1(index)), tip.isEmpty() ? "#ffff00" : "#ff0000");
    }

    void positionCentredStoredOrDefault_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QPoint>("pixels");
        QTest::addColumn<QString>("writtenLeft");
        QTest::addColumn<QString>("writtenTop");
        // Centred on the 1024 x 768 metrics: (1024 − 280) / 2 = 372 and (768 − 198) / 2 = 285,
        // written back as 372 × 15 = 5580 and 285 × 15 = 4275.
        QTest::newRow("nothing stored: centred") << "" << QPoint(372, 285) << "5580"
                                                 << "4275";
        // 1500 / 15 = 100 and 3015 / 15 = 201.
        QTest::newRow("stored values used as stored")
            << "Left=1500\nTop=3015" << QPoint(100, 201) << "1500"
            << "3015";
        // 1507.5 / 15 = 100.5 is shown at pixel 100, while the stored text keeps the fraction.
        QTest::newRow("fraction kept") << "Left=1507.5\nTop=-300" << QPoint(100, -20) << "1507.5"
                                       << "-300";
        // The offscreen platform's one screen is 800 x 600.
        QTest::newRow("on no screen: shown on the nearest, stored place kept")
            << "Left=99999\nTop=-9000" << QPoint(520, 0) << "99999"
            << "-9000";
        // A value that does not parse falls back to centring, and the centred place is what gets
        // written.
        QTest::newRow("not a number: centred") << "Left=abc\nTop=" << QPoint(372, 285) << "5580"
                                               << "4275";
    }
    void positionCentredStoredOrDefault() {
        QFETCH(QString, stored);
        QFETCH(QPoint, pixels);
        QFETCH(QString, writtenLeft);
        QFETCH(QString, writtenTop);
        QVERIFY(WriteSettings("[WindowPos]\n" + stored + "\n"));
        {
            auto calendar = Load();
            QCOMPARE(calendar->window.pos(), pixels);
            // The unload runs inside the block, before the Calendar is destroyed, and writes the
            // position that the store below reads.
            calendar->window.Form_Unload();
        }
        SettingsStore store("PelnorVantu");
        QCOMPARE(store.ReadSetting("WindowPos", "Left", ""), writtenLeft);
        QCOMPARE(store.ReadSetting("WindowPos", "Top", ""), writtenTop);
    }

    // A place on no screen is kept only while the window stands where it was brought: a key
    // that moves it makes the new place the stored one.
    void placeOnNoScreenGivesWayToAMove() {
        QVERIFY(WriteSettings("[WindowPos]\nLeft=99999\nTop=0\n"));
        auto calendar = Load();
        PelnorMain& window = calendar->window;
        QCOMPARE(window.pos(), QPoint(520, 0)); // on the offscreen platform's 800 x 600
        QTest::keyClick(&window, Qt::Key_Left);
        // One pixel left of 520; the unload then writes 519 × 15 = 7785 in place of the off-screen
        // value.
        QCOMPARE(window.pos(), QPoint(519, 0));
        window.Form_Unload();
        SettingsStore store("PelnorVantu");
        QCOMPARE(store.ReadSetting("WindowPos", "Left", ""), "7785");
    }

    void positionTextFollowsTheLocale() {
        // Whole numbers get no decimal point, and a fraction keeps only the digits it needs.
        QCOMPARE(PositionText(1507.5f), "1507.5");
        QCOMPARE(PositionText(-300.0f), "-300");
        QCOMPARE(PositionText(0.1f), "0.1");
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // No group separators appear, even under German; the fraction takes the decimal comma.
        QCOMPARE(PositionText(1234567.0f), "1234567");
        QCOMPARE(PositionText(1507.5f), "1507,5");
        // Parsing follows the default locale too, so the comma reads back under German.
        QCOMPARE(ParsePositionText("1507,5").value_or(0), 1507.5f);
        // Put back to C, which the later slots' expected texts assume.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(ParsePositionText("1507.5").value_or(0), 1507.5f);
        // Empty text, a trailing unit and nan all give no value, so such a stored place is not
        // used.
        QVERIFY(!ParsePositionText("").has_value());
        QVERIFY(!ParsePositionText("12px").has_value());
        QVERIFY(!ParsePositionText("nan").has_value());
    }

    // Keys reach the window's handler: Shift+Right is 20 pixels, a letter leaves it in place,
    // and the new place is what the unload writes.
    void arrowKeysMoveTheWindow() {
        auto calendar = Load();
        PelnorMain& window = calendar->window;
        QTest::keyClick(&window, Qt::Key_Right, Qt::ShiftModifier);
        // From the centre at (372, 285): Shift moves 20 pixels and Ctrl 100, giving 392 and 185.
        QCOMPARE(window.pos(), QPoint(392, 285));
        QTest::keyClick(&window, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(window.pos(), QPoint(392, 185));
        QTest::keyClick(&window, Qt::Key_A);
        QCOMPARE(window.pos(), QPoint(392, 185));
        window.Form_Unload();
        SettingsStore store("PelnorVantu");
        // 392 × 15 = 5880 and 185 × 15 = 2775.
        QCOMPARE(store.ReadSetting("WindowPos", "Left", ""), "5880");
        QCOMPARE(store.ReadSetting("WindowPos", "Top", ""), "2775");
    }

    void menuItemsInOrder() {
        auto calendar = Load();
        PelnorDummy dummy(calendar->mod, calendar->window);
        QStringList items;
        for (const QAction* item : dummy.mnuPop()->actions()) {
            // Separators are listed as "-", so their places in the order are checked.
            items << (item->isSeparator() ? QStringLiteral("-") : item->text());
        }
        QCOMPARE(items, (QStringList{"前月(&P)", "翌月(&N)", "指定の月(&T)...", "-",
                                     "カスタマイズ(&C)...", "-", "ヘルプ(&H)..", "-", "終了(&Q)"}));
        // The menu's holder is a hidden window titled Form1.
        QCOMPARE(dummy.windowTitle(), "Form1");
        QVERIFY(!dummy.isVisible());
    }

    void nextNextPreviousShowsNextMonth() {
        auto calendar = Load();
        PelnorDummy dummy(calendar->mod, calendar->window);
        dummy.mnuNext_Click();
        dummy.mnuNext_Click();
        dummy.mnuPrevious_Click();
        // +1 +1 −1 leaves the calendar one month ahead.
        QCOMPARE(calendar->mod.MonthOffset(), 1);
        QCOMPARE(calendar->window.Label2()->text(), "1999  November");
    }

    // Only the tray's right press (a middle press at 516 pixels) opens the menu.
    void onlyTheTraysRightPressOpensTheMenu_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<float>("xPixels");
        QTest::addColumn<bool>("opens");
        // Form_MouseDown takes its x in twips, so each pixel value is multiplied by 15; only
        // button 4 at 516 pixels opens the menu.
        QTest::newRow("right press on the icon") << 4 << 516.0f << true;
        QTest::newRow("left press on the icon") << 4 << 513.0f << false;
        QTest::newRow("left double click on the icon") << 4 << 515.0f << false;
        QTest::newRow("right release on the icon") << 4 << 517.0f << false;
        QTest::newRow("mouse move over the icon") << 4 << 512.0f << false;
        // The same x with another button is not taken as a tray message.
        QTest::newRow("a left press at 516 is no tray message") << 1 << 516.0f << false;
        // There is no notification area offscreen: the window's own right press stands in.
        QTest::newRow("a right press on the window, no tray") << 2 << 100.0f << true;
        // 279 is the last pixel column of the 280-pixel window, and a middle press there opens
        // nothing.
        QTest::newRow("a real middle press on the window") << 4 << 279.0f << false;
    }
    void onlyTheTraysRightPressOpensTheMenu() {
        QFETCH(int, button);
        QFETCH(float, xPixels);
        QFETCH(bool, opens);
        // With no notification area, the window's own right press is what opens the menu.
        QVERIFY(!NotificationAreaAvailable());
        auto calendar = Load();
        QSignalSpy requested(&calendar->window, &PelnorMain::PopupMenuRequested);
        calendar->window.Form_MouseDown(button, 0, xPixels * 15.0f, 0.0f);
        QCOMPARE(requested.count(), opens ? 1 : 0);
    }

    // No tray (none offscreen): a right press anywhere on the calendar opens the menu, through
    // the labels as over the empty area; a left press on a label is its click, which opens no
    // menu; the middle button does neither.
    void rightPressAnywhereOpensTheMenuWithoutTray_data() {
        QTest::addColumn<int>("label"); // a Label1 index; -1 the title, -2 the empty area
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("opens");
        QTest::newRow("right on a day") << 24 << Qt::RightButton << true;
        QTest::newRow("right on a header") << 3 << Qt::RightButton << true;
        QTest::newRow("right on an empty cell") << 7 << Qt::RightButton << true;
        QTest::newRow("right on the title") << -1 << Qt::RightButton << true;
        QTest::newRow("right on the empty area") << -2 << Qt::RightButton << true;
        QTest::newRow("left on a day") << 24 << Qt::LeftButton << false;
        QTest::newRow("middle on a day") << 24 << Qt::MiddleButton << false;
    }
    void rightPressAnywhereOpensTheMenuWithoutTray() {
        QFETCH(int, label);
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, opens);
        QVERIFY(!NotificationAreaAvailable());
        auto calendar = Load(); // October 1999: cell 7 is before the 1st
        PelnorMain& window = calendar->window;
        QCOMPARE(window.Label1(7)->text(), QString());
        QWidget* target = &window;
        if (label >= 0) {
            target = window.Label1(label);
        } else if (label == -1) {
            target = window.Label2();
        }
        // (140, 27) lies between the title, which ends at y 24, and the first row of labels, which
        // starts at 30, so no child is there.
        const QPoint at = label == -2 ? QPoint(140, 27) : target->rect().center();
        // Confirms that the press lands on the intended widget, and that the empty area has no
        // child under it.
        QCOMPARE(window.childAt(target->mapTo(&window, at)),
                 label == -2 ? nullptr : static_cast<QWidget*>(target));
        QSignalSpy requested(&window, &PelnorMain::PopupMenuRequested);
        // For a label, the press is sent to the label itself, not to the window.
        QTest::mousePress(target, button, Qt::NoModifier, at);
        QCOMPARE(requested.count(), opens ? 1 : 0);
    }

    // At midnight the mark moves, or the month changes; another month stays that far away.
    void dayChange_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("boldCell"); // -1: none
        QTest::newRow("current month: the mark moves")
            << QDate(1999, 10, 11) << 0 << "1999  October" << 22;
        QTest::newRow("month's end: the new month")
            << QDate(1999, 11, 1) << 0 << "1999  November" << 8;
        QTest::newRow("next month stays next month")
            << QDate(1999, 11, 1) << 1 << "1999  December" << -1;
        QTest::newRow("same day: nothing to do")
            << QDate(1999, 10, 10) << 0 << "1999  October" << 21;
    }
    void dayChange() {
        QFETCH(QDate, today);
        QFETCH(int, offset);
        QFETCH(QString, title);
        QFETCH(int, boldCell);
        auto calendar = Load();
        QVERIFY(calendar->mod.ShowMonthOffset(offset));
        clock_.Set(today);
        // The timer handler reads the clock that was moved just before.
        calendar->window.Timer1_Timer();
        QCOMPARE(calendar->window.Today(), today.toString("yyyyMMdd"));
        QCOMPARE(calendar->mod.MonthOffset(), offset);
        QCOMPARE(calendar->window.Label2()->text(), title);
        for (int k = 7; k < 49; ++k) {
            QCOMPARE(calendar->window.Label1(k)->font().bold(), k == boldCell);
        }
    }

    // Help opens the help document at its start, and the caption is the window's own again.
    void helpOpensAndTheCaptionComesBack() {
        auto calendar = Load();
        // A small help document, written into the program folder the model was given.
        QFile document(programDir_.filePath("Pelnor.html"));
        QVERIFY(document.open(QIODevice::WriteOnly));
        document.write("<html><body><h1>Pelnor help</h1></body></html>");
        document.close();
        calendar->window.Shwhlp();
        // Shwhlp must leave the caption as the window's own title.
        QCOMPARE(calendar->window.windowTitle(), "Pelnor Main");
        QTextBrowser* viewer = nullptr;
        // The viewer is found as the visible QTextBrowser among the top-level windows.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* browser = qobject_cast<QTextBrowser*>(window);
                browser && browser->isVisible()) {
                viewer = browser;
            }
        }
        QVERIFY(viewer != nullptr);
        QVERIFY(viewer->toPlainText().contains("Pelnor help"));
        viewer->close();
    }

    // The default face is missing on Linux: its look-alike is asked for by name and drawn,
    // upright, or else the desktop's sans face; the stored name stays as it is.
    void defaultFaceIsDrawnUpright() {
        auto calendar = Load();
        const QFont asked = calendar->window.Label1(30)->font();
        const QFontInfo drawn(asked);
        // The stored name stays the default face's, whatever face is drawn.
        QCOMPARE(calendar->mod.settings.stFontName, "Comic Sans MS");
        QVERIFY(!drawn.italic());
        // The look-alike is used when it is installed; otherwise the desktop's general face is
        // what gets drawn.
        if (QFontDatabase::hasFamily("Comic Neue")) {
            QCOMPARE(asked.family(), "Comic Neue");
            QCOMPARE(drawn.family(), "Comic Neue");
        } else {
            QCOMPARE(drawn.family(),
                     QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
        }
    }

    // The face the month asks for: an installed face as stored, a missing one by its first
    // installed look-alike, one with none as stored (Qt and fontconfig then choose).
    void faceToAskFor_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("asked");
        QTest::newRow("installed") << "DejaVu Serif"
                                   << "DejaVu Serif";
        QTest::newRow("installed, other case") << "dejavu serif"
                                               << "dejavu serif";
        QTest::newRow("missing, no look-alike") << "No Such Face 4711"
                                                << "No Such Face 4711";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("the default, missing") << "Comic Sans MS"
                                              << "Comic Neue";
    }

    void faceToAskFor() {
        QFETCH(QString, stored);
        QFETCH(QString, asked);
        // The look-alike row needs that face installed and is skipped without it.
        if (asked == "Comic Neue" && !QFontDatabase::hasFamily(asked)) {
            QSKIP("Comic Neue is not installed (scripts/install-deps.sh installs it)");
        }
        QCOMPARE(FaceToAskFor(stored), asked);
    }

    void movedWindowWritesItsNewPlace() {
        auto calendar = Load();
        calendar->window.move(10, 20);
        calendar->window.Form_Unload();
        SettingsStore store("PelnorVantu");
        // move(10, 20) gives 10 × 15 = 150 and 20 × 15 = 300.
        QCOMPARE(store.ReadSetting("WindowPos", "Left", ""), "150");
        QCOMPARE(store.ReadSetting("WindowPos", "Top", ""), "300");
    }
};

// The QApplication is made before the test object and its members, and qExec runs the slots with
// the same arguments.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestPelnorMain test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_pelnor_main.moc"
