/*
 * Checks the date helpers: FormatDate turns a QDate and one of a fixed set of patterns into text,
 * including Japanese era years and weekday names; WeekdaySundayFirst numbers weekdays from Sunday;
 * and AddMonthsInRange moves a date by whole months and refuses results outside years 1 to 9999.
 * Each data slot feeds a table of rows to the test slot of the same name.
 */
#include "date_text.h"

#include <QTest>

class TestDateText : public QObject {
    Q_OBJECT
private slots:
    void patterns_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        // 1999-02-09 is a Tuesday in Heisei 11, counting 1989 as Heisei 1.
        const QDate feb9(1999, 2, 9);
        QTest::newRow("era") << feb9 << "ggge年"
                             << "平成11年";
        QTest::newRow("month ja") << feb9 << "m月"
                                  << "2月";
        QTest::newRow("month number") << QDate(1999, 12, 1) << "m"
                                      << "12";
        QTest::newRow("year") << feb9 << "yyyy"
                              << "1999";
        // Year 7 is padded to four digits.
        QTest::newRow("year padded") << QDate(7, 3, 1) << "yyyy"
                                     << "0007";
        QTest::newRow("month name") << feb9 << "mmmm"
                                    << "February";
        QTest::newRow("weekday ja") << feb9 << "aaa"
                                    << "火";
        QTest::newRow("weekday en") << feb9 << "ddd"
                                    << "Tue";
        QTest::newRow("sunday en") << QDate(2026, 12, 13) << "ddd"
                                   << "Sun";
        QTest::newRow("saturday ja") << QDate(2000, 1, 1) << "aaa"
                                     << "土";
        QTest::newRow("compact") << QDate(2026, 1, 5) << "yyyymmdd"
                                 << "20260105";
        // A pattern outside the known set yields an empty string rather than a partial format.
        QTest::newRow("unknown pattern") << feb9 << "dd/mm"
                                         << "";
    }
    void patterns() {
        QFETCH(QDate, date);
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QCOMPARE(FormatDate(date, pattern), text);
    }

    // The first and last day of each modern era; the first year is a plain 1.
    void eraBoundaries_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("text");
        QTest::newRow("meiji last") << QDate(1912, 7, 29) << "明治45年";
        QTest::newRow("taisho first") << QDate(1912, 7, 30) << "大正1年";
        QTest::newRow("taisho last") << QDate(1926, 12, 24) << "大正15年";
        QTest::newRow("showa first") << QDate(1926, 12, 25) << "昭和1年";
        QTest::newRow("showa last") << QDate(1989, 1, 7) << "昭和64年";
        QTest::newRow("heisei first") << QDate(1989, 1, 8) << "平成1年";
        QTest::newRow("heisei last") << QDate(2019, 4, 30) << "平成31年";
        QTest::newRow("reiwa first") << QDate(2019, 5, 1) << "令和1年";
        // The Reiwa count has no upper end: 9999 - 2019 + 1 gives 7981.
        QTest::newRow("far future") << QDate(9999, 12, 31) << "令和7981年";
        // Dates before the Meiji row fall back to the Western-year label.
        QTest::newRow("before any era") << QDate(1, 1, 1) << "西暦1年";
    }
    void eraBoundaries() {
        QFETCH(QDate, date);
        QFETCH(QString, text);
        QCOMPARE(FormatDate(date, u"ggge年"), text);
    }

    void weekdayCountsFromSunday() {
        // Sunday is 1 and Saturday 7, so Monday 1999-02-01 gives 2.
        QCOMPARE(WeekdaySundayFirst(QDate(2026, 12, 13)), 1);
        QCOMPARE(WeekdaySundayFirst(QDate(1999, 2, 1)), 2);
        QCOMPARE(WeekdaySundayFirst(QDate(2000, 1, 1)), 7);
    }

    void monthArithmetic_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<qint64>("months");
        QTest::addColumn<QDate>("expected"); // invalid: refused
        // When the target month is shorter, the day is clamped to its last day: 29 in leap year
        // 2024, 28 in 2023.
        QTest::newRow("jan31 +1 leap") << QDate(2024, 1, 31) << qint64(1) << QDate(2024, 2, 29);
        QTest::newRow("jan31 +1") << QDate(2023, 1, 31) << qint64(1) << QDate(2023, 2, 28);
        QTest::newRow("mar31 -1") << QDate(2023, 3, 31) << qint64(-1) << QDate(2023, 2, 28);
        QTest::newRow("across year") << QDate(2026, 12, 13) << qint64(1) << QDate(2027, 1, 13);
        // Thirteen months back from January 2026 crosses two year boundaries and lands in December
        // 2024.
        QTest::newRow("back across year")
            << QDate(2026, 1, 13) << qint64(-13) << QDate(2024, 12, 13);
        QTest::newRow("last month shown")
            << QDate(9999, 11, 30) << qint64(1) << QDate(9999, 12, 30);
        // Moving past December 9999 or before January of year 1 returns no value.
        QTest::newRow("past 9999") << QDate(9999, 12, 1) << qint64(1) << QDate();
        QTest::newRow("first month shown") << QDate(1, 2, 1) << qint64(-1) << QDate(1, 1, 1);
        QTest::newRow("before year 1") << QDate(1, 1, 1) << qint64(-1) << QDate();
        // The extreme counts must be refused without overflowing the month arithmetic.
        QTest::newRow("huge") << QDate(2026, 1, 1) << std::numeric_limits<qint64>::max() << QDate();
        QTest::newRow("huge negative")
            << QDate(2026, 1, 1) << std::numeric_limits<qint64>::min() << QDate();
    }
    void monthArithmetic() {
        QFETCH(QDate, date);
        QFETCH(qint64, months);
        QFETCH(QDate, expected);
        const std::optional<QDate> moved = AddMonthsInRange(date, months);
        // An empty optional becomes an invalid QDate, so one column carries both moved dates and
        // refusals.
        QCOMPARE(moved.value_or(QDate()), expected);
    }
};

QTEST_GUILESS_MAIN(TestDateText)
#include "tst_date_text.moc"
