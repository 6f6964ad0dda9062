/*
 * Drives PelnorMod through a fixed clock and records each MonthGrid it emits through
 * MonthRendered, then inspects the titles, bold marks, colours and tooltips of those grids. The
 * module keeps a month offset counted from the clock's current month. ShowMonthOffset adds a delta
 * to that offset and renders, but refuses moves that leave the range January of year 1 to December
 * 9999 or that overflow qint32. Settings and the holiday file reach the grid through
 * UpdateSettings and LoadHolidays, and SettingsChanged announces saved settings without rendering.
 */
#include "month_grid.h"
#include "pelnor_mod.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <limits>
#include <vector>

namespace {

// Counts bold cells across the whole grid, cells outside the month included, so a count of one
// means exactly one marked cell in the grid.
int BoldCells(const MonthGrid& grid) {
    int count = 0;
    for (const DayCell& cell : grid.days) {
        count += cell.bold ? 1 : 0;
    }
    return count;
}

// Returns the in-month cell for a day number, or null when the month has no such day, which lets
// tests check a month's length.
const DayCell* CellOfDay(const MonthGrid& grid, int day) {
    for (const DayCell& cell : grid.days) {
        if (!cell.outside && cell.day == day) {
            return &cell;
        }
    }
    return nullptr;
}

} // namespace

// The module with a fixed clock, an empty program folder (so the built-in holidays) and a
// window stand-in that keeps every grid it is handed.
class TestPelnorMod : public QObject {
    Q_OBJECT
    QTemporaryDir programDir_;
    // Reset in init, since tests move the clock.
    FixedClock clock_{QDate(1999, 2, 9)};
    std::unique_ptr<PelnorMod> mod_;
    // Every grid received, in order, so its size counts renders.
    std::vector<MonthGrid> applied_;

    // Call only after a render has been recorded.
    const MonthGrid& Shown() const { return applied_.back(); }

private slots:
    void init() {
        clock_.Set(QDate(1999, 2, 9));
        applied_.clear();
        // A fresh module per test, so the offset and holiday table start over. The previous module
        // and its connection go with the old pointer.
        mod_ = std::make_unique<PelnorMod>(clock_, programDir_.path());
        connect(mod_.get(), &PelnorMod::MonthRendered, this,
                [this](const MonthGrid& grid) { applied_.push_back(grid); });
        mod_->LoadHolidays();
    }

    void currentMonthMarksToday() {
        mod_->ShowCurrentMonth();
        QCOMPARE(applied_.size(), size_t{1});
        // The title is the four-digit year, two spaces and the English month name.
        QCOMPARE(Shown().title.caption, "1999  February");
        QCOMPARE(BoldCells(Shown()), 1);
        // Today's cell carries colour code 10 in these tests.
        QCOMPARE(CellOfDay(Shown(), 9)->color, ColorCode{10});
        QVERIFY(CellOfDay(Shown(), 9)->bold);
        QCOMPARE(mod_->MonthOffset(), 0);
    }

    void offsetsMoveAndComeBack() {
        // The argument is a delta added to the stored offset, and the return value tells whether a
        // render happened.
        QVERIFY(mod_->ShowMonthOffset(1));
        QCOMPARE(mod_->MonthOffset(), 1);
        QCOMPARE(Shown().title.caption, "1999  March");
        QCOMPARE(BoldCells(Shown()), 0);
        QVERIFY(mod_->ShowMonthOffset(-1));
        QCOMPARE(mod_->MonthOffset(), 0);
        QCOMPARE(Shown().title.caption, "1999  February");
        QCOMPARE(BoldCells(Shown()), 1);
        // A zero delta still renders, as the third recorded grid shows.
        QVERIFY(mod_->ShowMonthOffset(0));
        QCOMPARE(applied_.size(), size_t{3});
        QCOMPARE(BoldCells(Shown()), 1);
        // Fourteen months back from February 1999 is December 1997.
        QVERIFY(mod_->ShowMonthOffset(-14));
        QCOMPARE(Shown().title.caption, "1997  December");
    }

    // The reference date keeps today's day of the month or is cut to the month's last day.
    void shortMonthsCutTheDay_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<qint32>("delta");
        QTest::addColumn<QString>("title");
        QTest::newRow("31 January + 1") << QDate(1999, 1, 31) << 1 << "1999  February";
        QTest::newRow("31 January 2000 + 1, leap") << QDate(2000, 1, 31) << 1 << "2000  February";
        QTest::newRow("31 March - 1") << QDate(1999, 3, 31) << -1 << "1999  February";
        QTest::newRow("31 May + 1") << QDate(1999, 5, 31) << 1 << "1999  June";
    }
    void shortMonthsCutTheDay() {
        QFETCH(QDate, today);
        QFETCH(qint32, delta);
        QFETCH(QString, title);
        clock_.Set(today);
        QVERIFY(mod_->ShowMonthOffset(delta));
        QCOMPARE(Shown().title.caption, title);
        // QDate::addMonths cuts the day the same way, so lastDay is the target month's length: 28
        // for February 1999, 29 for February 2000, 30 for June. The grid must have that day and
        // not the one after.
        const int lastDay = QDate(today.addMonths(delta)).daysInMonth();
        QVERIFY(CellOfDay(Shown(), lastDay) != nullptr);
        QVERIFY(CellOfDay(Shown(), lastDay + 1) == nullptr);
    }

    // The era of another month is that of today's day of the month in it.
    void japaneseTitleOfAnotherMonth_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<qint32>("delta");
        QTest::addColumn<QString>("title");
        // The era follows today's day in the target month: 15 April 2019 is still Heisei, while 15
        // May 2019 is Reiwa, which began on 1 May.
        QTest::newRow("15 March 2019 + 1") << QDate(2019, 3, 15) << 1 << "平成31年  4月";
        QTest::newRow("15 March 2019 + 2") << QDate(2019, 3, 15) << 2 << "令和1年  5月";
        QTest::newRow("31 March 2019 + 1, cut to 30 April")
            << QDate(2019, 3, 31) << 1 << "平成31年  4月";
        // Heisei began on 8 January 1989, so 7 January gives Shōwa 64 and 8 January gives Heisei
        // 1.
        QTest::newRow("7 December 1988 + 1") << QDate(1988, 12, 7) << 1 << "昭和64年  1月";
        QTest::newRow("8 December 1988 + 1") << QDate(1988, 12, 8) << 1 << "平成1年  1月";
    }
    void japaneseTitleOfAnotherMonth() {
        QFETCH(QDate, today);
        QFETCH(qint32, delta);
        QFETCH(QString, title);
        clock_.Set(today);
        // Element 1 of bJapanese switches the title to the era form, as these rows show.
        mod_->settings.bJapanese[1] = true;
        QVERIFY(mod_->ShowMonthOffset(delta));
        QCOMPARE(Shown().title.caption, title);
    }

    // Refused moves change nothing and render nothing.
    void movesOutOfRangeAreRefused_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<qint32>("first");
        QTest::addColumn<qint32>("refused");
        constexpr qint32 max = std::numeric_limits<qint32>::max();
        constexpr qint32 min = std::numeric_limits<qint32>::min();
        // From February 1999, a move of max or min months lands far outside the shown years.
        QTest::newRow("largest delta") << QDate(1999, 2, 9) << 0 << max;
        QTest::newRow("smallest delta") << QDate(1999, 2, 9) << 0 << min;
        // December 9999 is reachable but one month more is not, and likewise January of year 1 but
        // not the month before it.
        QTest::newRow("past December 9999") << QDate(9999, 11, 30) << 1 << 1;
        QTest::newRow("before January of year 1") << QDate(1, 2, 28) << -1 << -1;
        // Offset 5 plus max does not fit in qint32, and offset -5 plus min does not either.
        QTest::newRow("sum would overflow") << QDate(1999, 2, 9) << 5 << max;
        QTest::newRow("sum would underflow") << QDate(1999, 2, 9) << -5 << min;
    }
    void movesOutOfRangeAreRefused() {
        QFETCH(QDate, today);
        QFETCH(qint32, first);
        QFETCH(qint32, refused);
        clock_.Set(today);
        QVERIFY(mod_->ShowMonthOffset(first));
        // Counts renders after the accepted move, so the refused move must add none.
        const size_t renders = applied_.size();
        QVERIFY(!mod_->ShowMonthOffset(refused));
        QCOMPARE(mod_->MonthOffset(), first);
        QCOMPARE(applied_.size(), renders);
    }

    void firstAndLastShownMonths() {
        clock_.Set(QDate(5000, 6, 15));
        // 4999 years and 6 months, that is 59994 months, lead from June 5000 to December 9999.
        const qint32 toLast = (9999 - 5000) * 12 + 6;
        QVERIFY(mod_->ShowMonthOffset(toLast));
        QCOMPARE(Shown().title.caption, "9999  December");
        // The delta also takes away the 59988 months from June 5000 back to June of year 1, plus
        // five more. That leaves an offset of -59993, which is January of year 1.
        QVERIFY(mod_->ShowMonthOffset(-toLast - (5000 - 1) * 12 - 5));
        QCOMPARE(Shown().title.caption, "0001  January");
    }

    // At midnight the timer renders again with offset 0: the bold mark moves, and at a month's
    // end the new month shows with its first day bold.
    void dayChangeMovesTheMark() {
        clock_.Set(QDate(1999, 1, 30));
        mod_->ShowCurrentMonth();
        clock_.Set(QDate(1999, 1, 31));
        // A zero delta, as the midnight timer uses, reads the clock again, so the bold mark moves
        // to the 31st.
        QVERIFY(mod_->ShowMonthOffset(0));
        QCOMPARE(BoldCells(Shown()), 1);
        QVERIFY(CellOfDay(Shown(), 31)->bold);
        clock_.Set(QDate(1999, 2, 1));
        // Once the clock crosses into February, offset 0 means February, and its 1st is bold.
        QVERIFY(mod_->ShowMonthOffset(0));
        QCOMPARE(Shown().title.caption, "1999  February");
        QCOMPARE(BoldCells(Shown()), 1);
        QVERIFY(CellOfDay(Shown(), 1)->bold);
    }

    // One month ahead stays one month ahead when the current month changes.
    void offsetFollowsTheCurrentMonth() {
        clock_.Set(QDate(1999, 1, 31));
        QVERIFY(mod_->ShowMonthOffset(1));
        QCOMPARE(Shown().title.caption, "1999  February");
        clock_.Set(QDate(1999, 2, 1));
        // The stored offset 1 is counted from the new current month, so February becomes March. No
        // cell is bold because today is not in March.
        QVERIFY(mod_->ShowMonthOffset(0));
        QCOMPARE(mod_->MonthOffset(), 1);
        QCOMPARE(Shown().title.caption, "1999  March");
        QCOMPARE(BoldCells(Shown()), 0);
    }

    // A substitute mark lives in the table until the next load, even across years.
    void substituteMarkLastsUntilTheNextLoad() {
        // Under table rules, rendering a month writes substitute marks into the holiday table,
        // keyed by month and day only.
        mod_->settings.holidayRules = HolidayRules::Table;
        mod_->LoadHolidays();
        clock_.Set(QDate(1999, 10, 1));
        mod_->ShowCurrentMonth();
        // The October 1999 render has marked 11 October.
        QVERIFY(mod_->holidays.IsHoliday(10, 11));
        // October 2000 without a load: Wednesday the 11th still carries the 1999 mark.
        QVERIFY(mod_->ShowMonthOffset(12));
        // Colour 12 is the holiday colour, shown here on a Wednesday that carries the 1999 mark.
        QCOMPARE(CellOfDay(Shown(), 11)->color, ColorCode{12});
        mod_->LoadHolidays();
        QVERIFY(!mod_->holidays.IsHoliday(10, 11));
        // The offset is still 12, so this renders October 2000 again, now without the mark.
        QVERIFY(mod_->ShowMonthOffset(0));
        QCOMPARE(CellOfDay(Shown(), 11)->color, ColorCode{14});
        QVERIFY(mod_->ShowMonthOffset(-12));
        // Rendering October 1999 writes the mark back.
        QVERIFY(mod_->holidays.IsHoliday(10, 11));
    }

    // Nobody has to listen, and a listener that is gone is no longer called.
    void listenersComeAndGo() {
        // This module has no listener, yet it must still render.
        PelnorMod mod(clock_, programDir_.path());
        mod.ShowCurrentMonth();
        int rendered = 0;
        {
            QObject listener;
            // The listener object is the connection's context, so Qt drops the connection when the
            // object is destroyed at the end of the block.
            connect(&mod, &PelnorMod::MonthRendered, &listener, [&rendered] { ++rendered; });
            QVERIFY(mod.ShowMonthOffset(1));
        }
        QVERIFY(mod.ShowMonthOffset(1));
        // Only the render inside the block was counted.
        QCOMPARE(rendered, 1);
    }

    // Under the law's rules the displayed year's holidays show with the holiday file's own days,
    // and a change of rules takes effect at the dialog's render, which comes without a load.
    void holidayRulesChooseTheSource() {
        // Any warning, such as one from reading the file, fails this test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QTemporaryDir dir;
        const auto writeFile = [&](const QByteArray& bytes) {
            // PelnorHD.Dat in the temporary folder is the holiday file the module reads, and each
            // write replaces its whole content.
            QFile file(dir.filePath("PelnorHD.Dat"));
            return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                   file.write(bytes) == bytes.size();
        };
        // Records are written as month, day and name; this one is 20 January.
        QVERIFY(writeFile("1,20,私の休日\n"));
        clock_.Set(QDate(2027, 1, 5));
        PelnorMod mod(clock_, dir.path());
        std::vector<MonthGrid> shown;
        connect(&mod, &PelnorMod::MonthRendered, this,
                [&shown](const MonthGrid& grid) { shown.push_back(grid); });
        // "day: tooltip" of the weekdays and Saturdays in the holiday colour.
        const auto holidays = [&shown] {
            QStringList days;
            for (size_t i = 0; i < shown.back().days.size(); ++i) {
                const DayCell& cell = shown.back().days[i];
                // The index modulo 7 gives the column of a week row. Column 0 is left out, as are
                // cells of neighbouring months.
                if (i % 7 != 0 && !cell.outside && cell.color == 12) {
                    days << QStringLiteral("%1: %2").arg(cell.day).arg(cell.tooltip);
                }
            }
            return days.join(u'|');
        };

        mod.settings.holidayRules = HolidayRules::Law;
        mod.LoadHolidays();
        mod.ShowCurrentMonth();
        // 1 January 2027 is a Friday, so the second Monday, 成人の日, falls on the 11th.
        QCOMPARE(holidays(), "1: 元日|11: 成人の日|20: 私の休日");

        CalendarSettings table = mod.settings;
        table.holidayRules = HolidayRules::Table;
        mod.UpdateSettings(table); // the file alone, as ever
        QVERIFY(mod.ShowMonthOffset(0));
        // Table rules leave out the law's days, so only the file's record remains.
        QCOMPARE(holidays(), "20: 私の休日");

        QVERIFY(writeFile("1,21,新しい日\n"));
        CalendarSettings law = mod.settings;
        law.holidayRules = HolidayRules::Law;
        mod.UpdateSettings(law);
        QVERIFY(mod.ShowMonthOffset(0));
        // The file was rewritten before the change of rules and LoadHolidays was not called, yet
        // 21 replaces 20, so the new content is read on this path.
        QCOMPARE(holidays(), "1: 元日|11: 成人の日|21: 新しい日");
        QVERIFY(mod.ShowMonthOffset(12)); // another year, its own days
        // January 2028 begins on a Saturday, so the second Monday is the 10th. The 1st shows
        // because Saturdays are kept.
        QCOMPARE(holidays(), "1: 元日|10: 成人の日|21: 新しい日");
    }

    void savedSettingsAreAnnouncedAndShownNext() {
        // Counts SettingsChanged emissions.
        QSignalSpy changed(mod_.get(), &PelnorMod::SettingsChanged);
        CalendarSettings japanese;
        japanese.bJapanese[1] = true;
        mod_->UpdateSettings(japanese);
        QCOMPARE(changed.count(), 1);
        QVERIFY(applied_.empty()); // announcing is not rendering
        mod_->ShowCurrentMonth();
        // 1999 is Heisei 11, since Heisei 1 is 1989.
        QCOMPARE(Shown().title.caption, "平成11年  2月");
    }
};

QTEST_GUILESS_MAIN(TestPelnorMod)
#include "tst_pelnor_mod.moc"
