/*
 * Checks ComputeMonthGrid, which turns a date, a today flag, the calendar settings and a holiday
 * table into a month grid: a title, weekday headers, day cells with colour codes and tooltips, and
 * accessible texts. COMPARE_GRID compares grids against text fixtures. In these fixtures each cell
 * reads day/colour, an asterisk marks today, a dot marks a cell outside the month, and tip lines
 * list tooltips by day. Two holiday sources feed the grid: a HolidayTable filled from the built-in
 * records, which the render may add marks to, and the law-based month from LawHolidaysOfMonth.
 */
#include "builtin_holidays.h"
#include "grid_text.h"
#include "month_grid.h"

#include <QTest>
#include <algorithm>

namespace {

// Copies every built-in record into a fresh table by month and day. Each test builds its own copy,
// because ComputeMonthGrid can add substitute marks to the table it is given.
HolidayTable BuiltinTable() {
    HolidayTable table;
    for (const HolidayRecord& holiday : BuiltinHolidays()) {
        table.SetHoliday(holiday.month, holiday.day, holiday.name);
    }
    return table;
}

// Scans every index below kMonths and kDays, so the total is only meaningful as a difference
// between two calls on the same table.
int FlagCount(const HolidayTable& table) {
    int count = 0;
    for (int month = 0; month < HolidayTable::kMonths; ++month) {
        for (int day = 0; day < HolidayTable::kDays; ++day) {
            count += table.IsHoliday(month, day) ? 1 : 0;
        }
    }
    return count;
}

} // namespace

// QTest runs each _data slot first to fill rows for the same-named test slot.
class TestMonthGrid : public QObject {
    Q_OBJECT

private slots:
    // Default colours: title 11, Sunday and holidays 12, weekdays 14, Saturday 9, today 10,
    // memorial 13. The built-in holidays throughout.
    void wholeMonths_data() {
        QTest::addColumn<QDate>("D");
        QTest::addColumn<bool>("markToday");
        QTest::addColumn<bool>("japanese");
        QTest::addColumn<QString>("memorial");
        QTest::addColumn<QString>("memorialTip");
        QTest::addColumn<QString>("fixture");

        // The grid always has six rows of seven cells, however long the month is; unused cells
        // show as dots.
        QTest::newRow("February 1999: starts Monday, four Sundays, a Thursday holiday")
            << QDate(1999, 2, 9) << false << false << ""
            << ""
            << R"(
            1999__February/11
            Sun/12 Mon/14 Tue/14 Wed/14 Thu/14 Fri/14 Sat/9
                .  1/14  2/14  3/14  4/14  5/14   6/9
             7/12  8/14  9/14 10/14 11/12 12/14  13/9
            14/12 15/14 16/14 17/14 18/14 19/14  20/9
            21/12 22/14 23/14 24/14 25/14 26/14  27/9
            28/12     .     .     .     .     .     .
                .     .     .     .     .     .     .
            tip 11 建国記念日
        )";
        // Switching to Japanese changes the title to the era year with a numbered month, and
        // changes the weekday headers too.
        QTest::newRow("February 1999 in Japanese") << QDate(1999, 2, 9) << false << true << ""
                                                   << ""
                                                   << R"(
            平成11年__2月/11
            日/12 月/14 火/14 水/14 木/14 金/14 土/9
                .  1/14  2/14  3/14  4/14  5/14   6/9
             7/12  8/14  9/14 10/14 11/12 12/14  13/9
            14/12 15/14 16/14 17/14 18/14 19/14  20/9
            21/12 22/14 23/14 24/14 25/14 26/14  27/9
            28/12     .     .     .     .     .     .
                .     .     .     .     .     .     .
            tip 11 建国記念日
        )";
        // Sunday the 10th holds 体育の日, so Monday the 11th takes the holiday colour but carries no
        // tooltip of its own.
        QTest::newRow("October 1999: six rows, Sunday holiday marks Monday")
            << QDate(1999, 10, 31) << false << false << ""
            << ""
            << R"(
            1999__October/11
            Sun/12 Mon/14 Tue/14 Wed/14 Thu/14 Fri/14 Sat/9
                .     .     .     .     .  1/14   2/9
             3/12  4/14  5/14  6/14  7/14  8/14   9/9
            10/12 11/12 12/14 13/14 14/14 15/14  16/9
            17/12 18/14 19/14 20/14 21/14 22/14  23/9
            24/12 25/14 26/14 27/14 28/14 29/14  30/9
            31/12     .     .     .     .     .     .
            tip 10 体育の日
        )";
        QTest::newRow("February 2015: starts Sunday, four rows")
            << QDate(2015, 2, 1) << false << false << ""
            << ""
            << R"(
            2015__February/11
            Sun/12 Mon/14 Tue/14 Wed/14 Thu/14 Fri/14 Sat/9
             1/12  2/14  3/14  4/14  5/14  6/14   7/9
             8/12  9/14 10/14 11/12 12/14 13/14  14/9
            15/12 16/14 17/14 18/14 19/14 20/14  21/9
            22/12 23/14 24/14 25/14 26/14 27/14  28/9
                .     .     .     .     .     .     .
                .     .     .     .     .     .     .
            tip 11 建国記念日
        )";
        // 3 May is a Sunday, but 4 May is already a table holiday. The substitute does not move on
        // to the 6th, which stays a weekday.
        QTest::newRow("May 1998: substitute for a day that is a holiday of its own")
            << QDate(1998, 5, 1) << false << false << ""
            << ""
            << R"(
            1998__May/11
            Sun/12 Mon/14 Tue/14 Wed/14 Thu/14 Fri/14 Sat/9
                .     .     .     .     .  1/14   2/9
             3/12  4/12  5/12  6/14  7/14  8/14   9/9
            10/12 11/14 12/14 13/14 14/14 15/14  16/9
            17/12 18/14 19/14 20/14 21/14 22/14  23/9
            24/12 25/14 26/14 27/14 28/14 29/14  30/9
            31/12     .     .     .     .     .     .
            tip 3 憲法記念日
            tip 4 国民の祝日
            tip 5 こどもの日
        )";
        // 1 and 15 January are Saturdays: the holiday colour beats the Saturday colour there,
        // while the 8th keeps the Saturday colour.
        QTest::newRow("January 2000: Saturday holidays take the holiday colour")
            << QDate(2000, 1, 1) << false << false << ""
            << ""
            << R"(
            2000__January/11
            Sun/12 Mon/14 Tue/14 Wed/14 Thu/14 Fri/14 Sat/9
                .     .     .     .     .     .  1/12
             2/12  3/14  4/14  5/14  6/14  7/14   8/9
             9/12 10/14 11/14 12/14 13/14 14/14 15/12
            16/12 17/14 18/14 19/14 20/14 21/14  22/9
            23/12 24/14 25/14 26/14 27/14 28/14  29/9
            30/12 31/14     .     .     .     .     .
            tip 1 元日
            tip 15 成人の日
        )";
        // D is 5 May with markToday set, so the 5th takes today's colour and asterisk over the
        // holiday colour. The memorial rule on the 3rd replaces both the Sunday colour and the
        // holiday's tooltip.
        QTest::newRow("today on a holiday, memorial on a Sunday holiday")
            << QDate(1998, 5, 5) << true << false << "XXXX/5/3"
            << "記念日"
            << R"(
            1998__May/11
            Sun/12 Mon/14 Tue/14 Wed/14 Thu/14 Fri/14 Sat/9
                .     .     .     .     .  1/14   2/9
             3/13  4/12  5/10*  6/14  7/14  8/14   9/9
            10/12 11/14 12/14 13/14 14/14 15/14  16/9
            17/12 18/14 19/14 20/14 21/14 22/14  23/9
            24/12 25/14 26/14 27/14 28/14 29/14  30/9
            31/12     .     .     .     .     .     .
            tip 3 記念日
            tip 4 国民の祝日
            tip 5 こどもの日
        )";
        // With an empty tip the 3rd still takes the memorial colour, but its tip line disappears
        // instead of falling back to the holiday's name.
        QTest::newRow("an empty memorial tip hides the holiday's name")
            << QDate(1998, 5, 1) << false << false << "XXXX/5/3"
            << ""
            << R"(
            1998__May/11
            Sun/12 Mon/14 Tue/14 Wed/14 Thu/14 Fri/14 Sat/9
                .     .     .     .     .  1/14   2/9
             3/13  4/12  5/12  6/14  7/14  8/14   9/9
            10/12 11/14 12/14 13/14 14/14 15/14  16/9
            17/12 18/14 19/14 20/14 21/14 22/14  23/9
            24/12 25/14 26/14 27/14 28/14 29/14  30/9
            31/12     .     .     .     .     .     .
            tip 4 国民の祝日
            tip 5 こどもの日
        )";
        // When today and the memorial day coincide, today's colour wins, while the tooltip is the
        // memorial tip.
        QTest::newRow("today is the memorial day: today's colour, memorial tip")
            << QDate(1999, 12, 24) << true << false << "1999/12/24"
            << "イブ"
            << R"(
            1999__December/11
            Sun/12 Mon/14 Tue/14 Wed/14 Thu/14 Fri/14 Sat/9
                .     .     .  1/14  2/14  3/14   4/9
             5/12  6/14  7/14  8/14  9/14 10/14  11/9
            12/12 13/14 14/14 15/14 16/14 17/14  18/9
            19/12 20/14 21/14 22/14 23/12 24/10*  25/9
            26/12 27/14 28/14 29/14 30/14 31/14     .
                .     .     .     .     .     .     .
            tip 23 天皇誕生日
            tip 24 イブ
        )";
        // The rule names the 31st, which September lacks, so no cell takes the memorial colour and
        // no tip appears for it.
        QTest::newRow("memorial every month on the 31st, in a 30-day month: none")
            << QDate(1999, 9, 1) << false << false << "XXXX/XX/31"
            << "月末"
            << R"(
            1999__September/11
            Sun/12 Mon/14 Tue/14 Wed/14 Thu/14 Fri/14 Sat/9
                .     .     .  1/14  2/14  3/14   4/9
             5/12  6/14  7/14  8/14  9/14 10/14  11/9
            12/12 13/14 14/14 15/12 16/14 17/14  18/9
            19/12 20/14 21/14 22/14 23/12 24/14  25/9
            26/12 27/14 28/14 29/14 30/14     .     .
                .     .     .     .     .     .     .
            tip 15 敬老の日
            tip 23 秋分の日
        )";
    }
    void wholeMonths() {
        QFETCH(QDate, D);
        QFETCH(bool, markToday);
        QFETCH(bool, japanese);
        QFETCH(QString, memorial);
        QFETCH(QString, memorialTip);
        QFETCH(QString, fixture);
        CalendarSettings settings;
        // The first entry stays false; the row's flag fills the second and third entries together.
        settings.bJapanese = {false, japanese, japanese};
        settings.stMemorial = memorial;
        settings.stMemorialTip = memorialTip;
        HolidayTable holidays = BuiltinTable();
        // The table is handed over as a named local, so any substitute marks the render adds stay
        // in it.
        const MonthGrid grid = ComputeMonthGrid(D, markToday, settings, holidays);
        COMPARE_GRID(grid, fixture);
        // Default-constructed settings carry a font name that reaches the grid unchanged.
        QCOMPARE(grid.fontName, "Comic Sans MS");
    }

    // Under the law's rules the month's holidays come as given: each in the holiday colour with
    // its name, a Sunday's next day left alone; today and the memorial day as ever.
    void lawMonths_data() {
        QTest::addColumn<QDate>("D");
        QTest::addColumn<bool>("markToday");
        QTest::addColumn<QString>("memorial");
        QTest::addColumn<QString>("fixture");

        // D is 11 January 2027 with today marked, so the 11th shows today's colour. 元日 on the 1st
        // gives way to the memorial colour and the fixed tip set below.
        QTest::newRow("January 2027: 成人の日 on Monday the 11th, today, a memorial on 元日")
            << QDate(2027, 1, 11) << true << "XXXX/1/1"
            << R"(
            2027__January/11
            Sun/12 Mon/14 Tue/14 Wed/14 Thu/14 Fri/14 Sat/9
                .     .     .     .     .  1/13   2/9
             3/12  4/14  5/14  6/14  7/14  8/14   9/9
            10/12 11/10* 12/14 13/14 14/14 15/14 16/9
            17/12 18/14 19/14 20/14 21/14 22/14  23/9
            24/12 25/14 26/14 27/14 28/14 29/14  30/9
            31/12     .     .     .     .     .     .
            tip 1 記念日
            tip 11 成人の日
        )";
        // In the law's 1973 holidays, Sunday the 11th leaves Monday the 12th a workday, whereas
        // the table would mark that Monday.
        QTest::newRow("February 1973: a Sunday holiday before substitutes, the Monday a workday")
            << QDate(1973, 2, 1) << false << ""
            << R"(
            1973__February/11
            Sun/12 Mon/14 Tue/14 Wed/14 Thu/14 Fri/14 Sat/9
                .     .     .     .  1/14  2/14   3/9
             4/12  5/14  6/14  7/14  8/14  9/14  10/9
            11/12 12/14 13/14 14/14 15/14 16/14  17/9
            18/12 19/14 20/14 21/14 22/14 23/14  24/9
            25/12 26/14 27/14 28/14     .     .     .
                .     .     .     .     .     .     .
            tip 11 建国記念の日
        )";
        // 3 May 2025 is a Saturday and takes the holiday colour. 4 and 5 May are holidays
        // themselves, so 休日 lands on Tuesday the 6th, the first day after the Sunday that is not a
        // holiday.
        QTest::newRow("May 2025: a Saturday holiday, a Sunday one, the substitute on Tuesday")
            << QDate(2025, 5, 1) << false << ""
            << R"(
            2025__May/11
            Sun/12 Mon/14 Tue/14 Wed/14 Thu/14 Fri/14 Sat/9
                .     .     .     .  1/14  2/14  3/12
             4/12  5/12  6/12  7/14  8/14  9/14  10/9
            11/12 12/14 13/14 14/14 15/14 16/14  17/9
            18/12 19/14 20/14 21/14 22/14 23/14  24/9
            25/12 26/14 27/14 28/14 29/14 30/14  31/9
                .     .     .     .     .     .     .
            tip 3 憲法記念日
            tip 4 みどりの日
            tip 5 こどもの日
            tip 6 休日
        )";
    }
    void lawMonths() {
        QFETCH(QDate, D);
        QFETCH(bool, markToday);
        QFETCH(QString, memorial);
        QFETCH(QString, fixture);
        CalendarSettings settings;
        settings.stMemorial = memorial;
        // The memorial tip is fixed for these rows; it shows only in the January 2027 fixture.
        settings.stMemorialTip = "記念日";
        const MonthGrid grid = ComputeMonthGrid(
            D, markToday, settings,
            LawHolidaysOfMonth(D.year(), D.month(), NationalHolidaysOf(D.year()), {}));
        COMPARE_GRID(grid, fixture);
    }

    // Every colour comes from its own setting; codes outside the palette are passed on as read
    // (the window shows them in the fallback colour).
    void coloursComeFromTheirSettings() {
        CalendarSettings settings;
        // From the fixture: index 1 colours the title, 2 weekdays, 3 Saturdays, 4 Sundays and
        // holidays, and 5 today. Index 0 appears nowhere, and 99 and -5 lie outside the palette.
        settings.iColor = {0, 1, 99, -5, 4, 6};
        // The memorial colour has its own setting: the 20th, a Saturday, shows 8 instead of -5.
        settings.iMemorialColor = 8;
        settings.stMemorial = "XXXX/XX/20";
        settings.stFontName = "IPAGothic";
        HolidayTable holidays = BuiltinTable();
        const MonthGrid grid = ComputeMonthGrid(QDate(1999, 2, 9), true, settings, holidays);
        COMPARE_GRID(grid, R"(
            1999__February/1
            Sun/4 Mon/99 Tue/99 Wed/99 Thu/99 Fri/99 Sat/-5
                .  1/99  2/99  3/99  4/99  5/99  6/-5
             7/4   8/99  9/6* 10/99 11/4  12/99 13/-5
            14/4  15/99 16/99 17/99 18/99 19/99 20/8
            21/4  22/99 23/99 24/99 25/99 26/99 27/-5
            28/4      .     .     .     .     .     .
                .     .     .     .     .     .     .
            tip 11 建国記念日
        )");
        QCOMPARE(grid.fontName, "IPAGothic");
    }

    // The title names the era in force on D itself, also in a month where an era begins.
    void titles_data() {
        QTest::addColumn<QDate>("D");
        QTest::addColumn<bool>("japanese");
        QTest::addColumn<QString>("title");
        // 7 and 8 January 1989 lie in the same month, yet the first gives 昭和64年 and the second
        // 平成1年.
        QTest::newRow("last day of Showa") << QDate(1989, 1, 7) << true << "昭和64年  1月";
        QTest::newRow("first day of Heisei") << QDate(1989, 1, 8) << true << "平成1年  1月";
        QTest::newRow("April 2019 is Heisei") << QDate(2019, 4, 30) << true << "平成31年  4月";
        QTest::newRow("May 2019 is Reiwa") << QDate(2019, 5, 1) << true << "令和1年  5月";
        // English titles pad the year to four digits, so year 1 shows as 0001; two spaces separate
        // year and month in both notations.
        QTest::newRow("year 1 in English") << QDate(1, 1, 1) << false << "0001  January";
        QTest::newRow("year 9999 in English") << QDate(9999, 12, 31) << false << "9999  December";
    }
    void titles() {
        QFETCH(QDate, D);
        QFETCH(bool, japanese);
        QFETCH(QString, title);
        CalendarSettings settings;
        // Setting only the second bJapanese entry is enough to switch the title's notation.
        settings.bJapanese[1] = japanese;
        // An empty table is enough, since only the caption is compared.
        HolidayTable holidays;
        QCOMPARE(ComputeMonthGrid(D, false, settings, holidays).title.caption, title);
    }

    // A Sunday holiday on the 31st has no next day in the table: the render marks nothing and
    // the table keeps exactly what it held, plus the month's ordinary substitute marks.
    void sundayHolidayOnThe31stMarksNothing() {
        HolidayTable holidays = BuiltinTable();
        // SetHoliday reports success for the new entry. 31 October 1999 is a Sunday and the
        // month's last day.
        QVERIFY(holidays.SetHoliday(10, 31, "ハロウィン"));
        const int flagsBefore = FlagCount(holidays);
        const MonthGrid grid = ComputeMonthGrid(QDate(1999, 10, 1), false, {}, holidays);
        // October 1999 begins on a Friday, at index 5, so the 31st sits at 5 + 30 = 35, the first
        // cell of the sixth row.
        const DayCell& last = grid.days[35];
        QCOMPARE(last.caption, "31");
        // The Sunday holiday on the 31st shows colour 12, the same code as Sundays and holidays
        // elsewhere.
        QCOMPARE(last.color, ColorCode{12});
        QCOMPARE(last.tooltip, "ハロウィン");
        // Neither 1 November nor a 32nd October gets a mark: the substitute does not wrap into the
        // next month or run past the month's end.
        QVERIFY(!holidays.IsHoliday(11, 1));
        QVERIFY(!holidays.IsHoliday(10, 32));
        QCOMPARE(FlagCount(holidays), flagsBefore + 1); // 11 October, after Sunday the 10th
        QVERIFY(holidays.IsHoliday(10, 11));
    }

    // What a screen reader says: the month in the title's notation, each day's date with its
    // weekday, and what the day is. January 2027 under the law: 元日 on Friday the 1st (also the
    // memorial day), 成人の日 on Monday the 11th (today). October 1999 under the table: 体育の日
    // on Sunday the 10th, its substitute on Monday.
    void accessibleTexts_data() {
        QTest::addColumn<QDate>("D");
        QTest::addColumn<bool>("japanese");
        QTest::addColumn<QString>("memorialTip");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // The 2027 date doubles as today for the law rows, while the 1999 rows render with
        // markToday off.
        const QDate january(2027, 1, 11);
        const QDate october(1999, 10, 1);
        QTest::newRow("today and a holiday") << january << true << "結婚記念日" << 11 << "2027年1月"
                                             << "2027年1月11日 月曜日"
                                             << "今日、祝日（成人の日）";
        QTest::newRow("a holiday and the memorial day")
            << january << true << "結婚記念日" << 1 << "2027年1月"
            << "2027年1月1日 金曜日"
            << "祝日（元日）、記念日（結婚記念日）";
        // A Saturday with nothing else on it is described by its weekday alone.
        QTest::newRow("Saturday") << january << true << "" << 2 << "2027年1月"
                                  << "2027年1月2日 土曜日"
                                  << "土曜日";
        // A weekday that is neither today, a holiday nor a memorial gets an empty description.
        QTest::newRow("an ordinary Tuesday says only its date")
            << january << true << "" << 12 << "2027年1月"
            << "2027年1月12日 火曜日"
            << "";
        QTest::newRow("English: today and a holiday")
            << january << false << "" << 11 << "January 2027"
            << "Monday 11 January 2027"
            << "today, holiday (成人の日)";
        // With an empty tip the memorial day is named without parentheses.
        QTest::newRow("English: a memorial day without a tip")
            << january << false << "" << 1 << "January 2027"
            << "Friday 1 January 2027"
            << "holiday (元日), memorial day";
        QTest::newRow("English: Sunday") << january << false << "" << 3 << "January 2027"
                                         << "Sunday 3 January 2027"
                                         << "Sunday";
        // In the table grid a Sunday holiday keeps the Sunday colour, yet its description still
        // names the holiday before the weekday.
        QTest::newRow("table: a Sunday holiday, not in the holiday colour, is still one")
            << october << false << "" << 10 << "October 1999"
            << "Sunday 10 October 1999"
            << "holiday (体育の日), Sunday";
        // The substitute has a holiday mark but no name, so only the bare word for holiday is
        // given.
        QTest::newRow("table: its substitute, a holiday without a name")
            << october << true << "" << 11 << "1999年10月"
            << "1999年10月11日 月曜日"
            << "祝日";
    }
    void accessibleTexts() {
        QFETCH(QDate, D);
        QFETCH(bool, japanese);
        QFETCH(QString, memorialTip);
        QFETCH(int, day);
        QFETCH(QString, month);
        QFETCH(QString, name);
        QFETCH(QString, description);
        CalendarSettings settings;
        // The third entry is set opposite to the second, so the language of the texts can only
        // follow the title's entry.
        settings.bJapanese = {false, japanese, !japanese}; // the title's notation decides
        settings.stMemorial = "XXXX/1/1";
        settings.stMemorialTip = memorialTip;
        HolidayTable table = BuiltinTable();
        // The year picks the source: 1999 rows render from the built-in table without today, and
        // the others from the law table with today marked, which yields today on the 11th.
        const MonthGrid grid =
            D.year() == 1999
                ? ComputeMonthGrid(D, false, settings, table)
                : ComputeMonthGrid(
                      D, true, settings,
                      LawHolidaysOfMonth(D.year(), D.month(), NationalHolidaysOf(D.year()), {}));
        QCOMPARE(grid.accessibleName, month);
        // The first cell whose day number equals the row's day is the one checked.
        const auto cell = std::find_if(grid.days.begin(), grid.days.end(),
                                       [day](const DayCell& c) { return c.day == day; });
        QVERIFY(cell != grid.days.end());
        QCOMPARE(cell->accessibleName, name);
        QCOMPARE(cell->accessibleDescription, description);
        // Outside cells say nothing, whatever came before.
        QVERIFY(grid.days.front().outside && grid.days.front().accessibleName.isEmpty());
    }

    void invalidDateGivesAnEmptyGrid() {
        HolidayTable holidays = BuiltinTable();
        // A default-constructed QDate is invalid: the grid then has an empty title and every cell
        // prints as a dot.
        const MonthGrid grid = ComputeMonthGrid(QDate(), true, {}, holidays);
        QVERIFY(grid.title.caption.isEmpty());
        for (const DayCell& cell : grid.days) {
            // CellText renders one cell in the fixture notation, where a dot means an empty cell.
            QCOMPARE(CellText(cell), ".");
        }
    }
};

QTEST_GUILESS_MAIN(TestMonthGrid)
#include "tst_month_grid.moc"
