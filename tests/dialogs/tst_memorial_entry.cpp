// The memorial tab's rules as values: the rule its entries make, the entries a stored rule
// gives, and the corrections made when a field is left.
#include "memorial_entry.h"

#include <QTest>

// ComposedRule and EntryOfRule work on a MemorialEntry whose fields are, in order: year given,
// year text, month given, month text and day text.
class TestMemorialEntry : public QObject {
    Q_OBJECT

private slots:
    void composedRule_data() {
        // When givenYear is false the rule has XXXX for the year, and when givenMonth is false it
        // has XX for the month.
        QTest::addColumn<bool>("givenYear");
        QTest::addColumn<QString>("year");
        QTest::addColumn<bool>("givenMonth");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("rule");

        // The rule is year/month/day, with each text copied as typed.
        QTest::newRow("every month") << false << "" << false << ""
                                     << "15"
                                     << "XXXX/XX/15";
        QTest::newRow("one day") << true << "1999" << true << "12"
                                 << "24"
                                 << "1999/12/24";
        QTest::newRow("every year, April") << false << "" << true << "4"
                                           << "29"
                                           << "XXXX/4/29";
        QTest::newRow("month typed 04 stays") << false << "" << true << "04"
                                              << "29"
                                              << "XXXX/04/29";
        QTest::newRow("given year, every month") << true << "1999" << false << ""
                                                 << "1"
                                                 << "1999/XX/1";
        // An empty day gives an empty rule, whatever the other fields hold.
        QTest::newRow("no day") << false << "" << false << ""
                                << ""
                                << "";
        // A year or month that is given but left empty also gives an empty rule.
        QTest::newRow("given year left empty") << true << "" << true << "5"
                                               << "3"
                                               << "";
        QTest::newRow("given month left empty") << false << "" << true << ""
                                                << "3"
                                                << "";
        // A field whose option is "every" does not count, whatever it holds.
        QTest::newRow("year in the disabled field") << false << "1999" << true << "5"
                                                    << "3"
                                                    << "XXXX/5/3";
        QTest::newRow("month in the disabled field") << false << "" << false << "5"
                                                     << "3"
                                                     << "XXXX/XX/3";
    }
    void composedRule() {
        QFETCH(bool, givenYear);
        QFETCH(QString, year);
        QFETCH(bool, givenMonth);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, rule);
        QCOMPARE(ComposedRule({givenYear, year, givenMonth, month, day}), rule);
    }

    // A rule read back gives the same rule again, or the same day written shorter; nothing for
    // a rule the tab cannot show.
    void entryOfRule_data() {
        // Each rule goes through EntryOfRule and then back through ComposedRule, and "(not shown)"
        // stands for no entry.
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("composed");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("every month") << "XXXX/XX/15"
                                     << "XXXX/XX/15";
        QTest::newRow("one day") << "1999/12/24"
                                 << "1999/12/24";
        QTest::newRow("every year, April") << "XXXX/4/29"
                                           << "XXXX/4/29";
        QTest::newRow("given year, every month") << "1999/XX/1"
                                                 << "1999/XX/1";
        QTest::newRow("month 04") << "XXXX/04/29"
                                  << "XXXX/04/29";
        // A year of fewer than four digits is read as it stands.
        QTest::newRow("short year") << "999/5/3"
                                    << "999/5/3";
        // Leading zeros of the day are dropped, unlike the month's: 015 becomes 15 and 0005
        // becomes 5.
        QTest::newRow("day 015: the 15th") << "XXXX/XX/015"
                                           << "XXXX/XX/15";
        QTest::newRow("day 0005: the 5th") << "1999/12/0005"
                                           << "1999/12/5";
        QTest::newRow("one slash") << "XXXX/15"
                                   << "(not shown)";
        QTest::newRow("letters") << "XXXX/May/3"
                                 << "(not shown)";
        // Both 123 and 0100 are refused though 0005 is read, so the written length alone does not
        // decide.
        QTest::newRow("three-digit day") << "XXXX/XX/123"
                                         << "(not shown)";
        QTest::newRow("day 0100") << "XXXX/XX/0100"
                                  << "(not shown)";
        // A blank inside a field makes the rule unreadable.
        QTest::newRow("blank") << "XXXX/5/ 3"
                               << "(not shown)";
    }
    void entryOfRule() {
        QFETCH(QString, rule);
        QFETCH(QString, composed);
        const std::optional<MemorialEntry> entry = EntryOfRule(rule);
        QCOMPARE(entry ? ComposedRule(*entry) : QStringLiteral("(not shown)"), composed);
    }

    void entryFields() {
        // XX gives a month that is not given, with empty month text, and the empty rule gives a
        // default entry.
        QCOMPARE(EntryOfRule("1999/XX/1"), (MemorialEntry{true, "1999", false, "", "1"}));
        QCOMPARE(EntryOfRule("XXXX/04/29"), (MemorialEntry{false, "", true, "04", "29"}));
        QCOMPARE(EntryOfRule(""), MemorialEntry{});
    }

    // CorrectedMonth clamps to 1 through 12 and returns the typed text unchanged when it is
    // already in range, so 04 keeps its zero. Both 0 and 00 become 1, and empty text stays empty.
    void correctedMonth_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("corrected");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("0") << "0"
                           << "1";
        QTest::newRow("00") << "00"
                            << "1";
        QTest::newRow("13") << "13"
                            << "12";
        QTest::newRow("99") << "99"
                            << "12";
        QTest::newRow("7") << "7"
                           << "7";
        QTest::newRow("04 stays as typed") << "04"
                                           << "04";
        QTest::newRow("12") << "12"
                            << "12";
    }
    void correctedMonth() {
        QFETCH(QString, typed);
        QFETCH(QString, corrected);
        QCOMPARE(CorrectedMonth(typed), corrected);
    }

    // CorrectedDay caps the day at the month's length in the given year, or in the current year
    // when the year is empty, and raises 0 to 1. A day already in range is returned as typed.
    void correctedDay_data() {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("corrected"); // the current year is 2023

        QTest::newRow("empty") << ""
                               << "4"
                               << ""
                               << "";
        QTest::newRow("0") << "0"
                           << "4"
                           << ""
                           << "1";
        QTest::newRow("31 in April") << "31"
                                     << "4"
                                     << ""
                                     << "30";
        QTest::newRow("30 in April stays") << "30"
                                           << "4"
                                           << ""
                                           << "30";
        // 2000 is a leap year by the rule of 400 and 1900 is not by the rule of 100, so their
        // Februaries have 29 and 28 days.
        QTest::newRow("30 in February 2000") << "30"
                                             << "2"
                                             << "2000"
                                             << "29";
        QTest::newRow("30 in February 1999") << "30"
                                             << "2"
                                             << "1999"
                                             << "28";
        QTest::newRow("29 in February 1900") << "29"
                                             << "2"
                                             << "1900"
                                             << "28";
        QTest::newRow("30 in February, year empty: 2023") << "30"
                                                          << "2"
                                                          << ""
                                                          << "28";
        // With no month to go by, the cap is 31.
        QTest::newRow("45 with no month") << "45"
                                          << ""
                                          << ""
                                          << "31";
        QTest::newRow("05 stays as typed") << "05"
                                           << "4"
                                           << ""
                                           << "05";
        // A month that never went through its own check: no month to go by.
        QTest::newRow("month 13") << "45"
                                  << "13"
                                  << ""
                                  << "31";
        QTest::newRow("month 0") << "45"
                                 << "0"
                                 << ""
                                 << "31";
        // Year 0 is no year the calendar shows; the Gregorian rule still answers.
        QTest::newRow("February of year 0") << "30"
                                            << "2"
                                            << "0"
                                            << "29";
    }
    void correctedDay() {
        QFETCH(QString, day);
        QFETCH(QString, month);
        QFETCH(QString, year);
        QFETCH(QString, corrected);
        // The last argument is the current year, used when the year field is empty. 2023 is no
        // leap year, which gives 28 in the row with an empty year.
        QCOMPARE(CorrectedDay(day, month, year, 2023), corrected);
    }
};

QTEST_GUILESS_MAIN(TestMemorialEntry)
#include "tst_memorial_entry.moc"
