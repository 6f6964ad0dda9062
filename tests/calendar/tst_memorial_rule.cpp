/*
 * Drives MemorialDayInMonth and ParseMemorialRule through Qt data-driven tables, one row per case.
 * A memorial rule is a year/month/day string split by slashes, in which runs of upper-case X stand
 * for any year or any month. dayInMonth checks which day, if any, the rule names for the month
 * containing D. partsOfARule checks the three text parts the parser returns. Each _data slot
 * declares its columns before adding rows, and its test slot fetches them by the same names and
 * types.
 */
#include "memorial_rule.h"

#include <QTest>

class TestMemorialRule : public QObject {
    Q_OBJECT

private slots:
    void dayInMonth_data() {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QDate>("D");
        QTest::addColumn<int>("day"); // -1: no memorial day

        // An empty rule matches no month, so the result is absent and value_or turns it into -1.
        QTest::newRow("empty rule") << "" << QDate(1999, 5, 3) << -1;
        QTest::newRow("every month, the 15th") << "XXXX/XX/15" << QDate(1999, 2, 1) << 15;
        QTest::newRow("every year, 3 May") << "XXXX/5/3" << QDate(1998, 5, 20) << 3;
        QTest::newRow("every year, May, not April") << "XXXX/5/3" << QDate(1998, 4, 20) << -1;
        // A fixed year with a wildcard month matches every month of that year only; the next two
        // rows check the years on either side.
        QTest::newRow("1999 every month") << "1999/XX/1" << QDate(1999, 7, 9) << 1;
        QTest::newRow("1999 every month, not 1998") << "1999/XX/1" << QDate(1998, 12, 9) << -1;
        QTest::newRow("1999 every month, not 2000") << "1999/XX/1" << QDate(2000, 1, 9) << -1;
        QTest::newRow("one day only") << "1999/12/24" << QDate(1999, 12, 1) << 24;
        QTest::newRow("one day only, other year") << "1999/12/24" << QDate(2000, 12, 1) << -1;
        QTest::newRow("one day only, other month") << "1999/12/24" << QDate(1999, 11, 1) << -1;
        // The day is returned as written; a day the month lacks marks no cell.
        QTest::newRow("31st asked in April") << "XXXX/XX/31" << QDate(1999, 4, 1) << 31;
        // No calendar check applies: 1999 has no 29 February, yet the day still comes back as 29.
        QTest::newRow("29 February") << "XXXX/2/29" << QDate(1999, 2, 1) << 29;
        QTest::newRow("leading zero in day") << "XXXX/XX/05" << QDate(1999, 3, 1) << 5;
        // Day 0 parses and is returned. The upper bound is 32767, the largest signed 16-bit value,
        // and 32768 further down is rejected.
        QTest::newRow("day 0") << "XXXX/XX/0" << QDate(1999, 3, 1) << 0;
        QTest::newRow("largest 16-bit day") << "XXXX/XX/32767" << QDate(1999, 3, 1) << 32767;
        // Parts the customisation dialog accepts although they are not in the usual form.
        QTest::newRow("leading zero in month names it") << "XXXX/04/29" << QDate(1999, 4, 1) << 29;
        QTest::newRow("leading zero month, other month") << "XXXX/04/29" << QDate(1999, 5, 1) << -1;
        // Years are compared by value, not by text: 999 and 0999 both match year 999, while 999
        // does not match 1999.
        QTest::newRow("short year names that year") << "999/5/3" << QDate(999, 5, 1) << 3;
        QTest::newRow("short year, not 1999") << "999/5/3" << QDate(1999, 5, 1) << -1;
        QTest::newRow("zero-padded year") << "0999/XX/1" << QDate(999, 8, 1) << 1;
        QTest::newRow("year 1") << "1/1/1" << QDate(1, 1, 1) << 1;
        // Malformed rules name no day.
        QTest::newRow("lower-case wildcards") << "xxxx/xx/15" << QDate(1999, 2, 1) << -1;
        QTest::newRow("one slash") << "XXXX/15" << QDate(1999, 2, 1) << -1;
        QTest::newRow("no slash") << "15" << QDate(1999, 2, 1) << -1;
        QTest::newRow("empty day") << "XXXX/XX/" << QDate(1999, 2, 1) << -1;
        QTest::newRow("letters in day") << "XXXX/XX/1a" << QDate(1999, 2, 1) << -1;
        // A sign is not accepted, so -5 names no day rather than a negative one.
        QTest::newRow("negative day") << "XXXX/XX/-5" << QDate(1999, 2, 1) << -1;
        QTest::newRow("day beyond 16 bits") << "XXXX/XX/32768" << QDate(1999, 2, 1) << -1;
        // A value far beyond any integer width must fail to parse rather than wrap into a valid
        // day.
        QTest::newRow("huge day") << "XXXX/XX/99999999999999999999" << QDate(1999, 2, 1) << -1;
        QTest::newRow("third slash") << "XXXX/XX/1/2" << QDate(1999, 2, 1) << -1;
        QTest::newRow("blank in day") << "XXXX/XX/ 1" << QDate(1999, 2, 1) << -1;
        QTest::newRow("empty month") << "XXXX//1" << QDate(1999, 2, 1) << -1;
        QTest::newRow("empty year") << "/XX/1" << QDate(1999, 2, 1) << -1;
        // Width limits: the year takes at most four characters and the month at most two, digits
        // or X alike, so 19999, 002 and XXXXX each reject the rule.
        QTest::newRow("five-digit year") << "19999/2/1" << QDate(1999, 2, 1) << -1;
        QTest::newRow("three-digit month") << "XXXX/002/1" << QDate(1999, 2, 1) << -1;
        QTest::newRow("five X") << "XXXXX/XX/1" << QDate(1999, 2, 1) << -1;
        // Only ASCII digits count; a fullwidth digit makes the day invalid.
        QTest::newRow("fullwidth digits") << "XXXX/XX/１" << QDate(1999, 2, 1) << -1;
    }
    void dayInMonth() {
        QFETCH(QString, rule);
        QFETCH(QDate, D);
        QFETCH(int, day);
        // value_or(-1) folds the no-day case into the int column. This cannot clash with a parsed
        // day, because signs are rejected.
        QCOMPARE(MemorialDayInMonth(rule, D).value_or(-1), day);
    }

    // The parts as the customisation dialog shows them: as written, leading zeros kept.
    void partsOfARule_data() {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("parts"); // year|month|day, or "none"

        // Parts come back verbatim: wildcards stay as X, and padded digits such as 04 and 05 are
        // not normalised.
        QTest::newRow("every month") << "XXXX/XX/15"
                                     << "XXXX|XX|15";
        QTest::newRow("one day") << "1999/12/24"
                                 << "1999|12|24";
        QTest::newRow("month typed 04") << "XXXX/04/29"
                                        << "XXXX|04|29";
        QTest::newRow("short year") << "999/XX/05"
                                    << "999|XX|05";
        QTest::newRow("empty") << ""
                               << "none";
        QTest::newRow("one slash") << "XXXX/15"
                                   << "none";
        QTest::newRow("third slash") << "XXXX/XX/1/2"
                                     << "none";
        // A lower-case wildcard in the month fails the parse here too, as it does in dayInMonth.
        QTest::newRow("lower-case wildcard") << "XXXX/xx/1"
                                             << "none";
        QTest::newRow("empty day") << "1999/12/"
                                   << "none";
    }
    void partsOfARule() {
        QFETCH(QString, rule);
        QFETCH(QString, parts);
        const std::optional<MemorialRuleParts> found = ParseMemorialRule(rule);
        // The three parts are joined with | so that one comparison checks all of them; a failed
        // parse compares as the word none.
        QCOMPARE(found ? QStringLiteral("%1|%2|%3").arg(found->year, found->month, found->day)
                       : QStringLiteral("none"),
                 parts);
    }
};

// Builds a main that runs the tests without a GUI application; the moc include supplies the
// meta-object code that the Q_OBJECT slots need.
QTEST_GUILESS_MAIN(TestMemorialRule)
#include "tst_memorial_rule.moc"
