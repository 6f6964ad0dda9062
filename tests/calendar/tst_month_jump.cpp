/*
 * Checks MonthsFromDisplayedTo, the signed count of months from the displayed month (today's month
 * moved by the offset) to a given year and month. Each data row gives the inputs and the expected
 * count, and the test slot makes one call per row.
 */
#include "month_jump.h"

#include <QTest>
#include <limits>

// The month dialog's jump: counted from the month on display, not from today's month.
class TestMonthJump : public QObject {
    Q_OBJECT

private slots:
    void monthsFromDisplayed_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<qint32>("offset");
        QTest::addColumn<qint64>("year");
        QTest::addColumn<qint64>("month");
        QTest::addColumn<qint64>("months");
        const QDate today(2026, 12, 13);
        QTest::newRow("the month on display") << today << 0 << qint64{2026} << qint64{12} << 0LL;
        QTest::newRow("into the next year") << today << 0 << qint64{2027} << qint64{2} << 2LL;
        QTest::newRow("from a month already moved to")
            << today << 5 << qint64{2027} << qint64{2} << -3LL;
        QTest::newRow("back from a month before today")
            << today << -13 << qint64{2026} << qint64{12} << 13LL;
        QTest::newRow("year 1") << today << 0 << qint64{1} << qint64{1} << -24311LL;
        // Offset min moves the displayed month 2147483648 months back from December 2026, and
        // December 9999 lies 7973 * 12 = 95676 months after December 2026, so the count is
        // 2147579324. That is past the qint32 range, which is why the count is a qint64.
        QTest::newRow("year 9999 from the far end of the offsets")
            << today << std::numeric_limits<qint32>::min() << qint64{9999} << qint64{12}
            << 2147579324LL;
    }
    void monthsFromDisplayed() {
        QFETCH(QDate, today);
        QFETCH(qint32, offset);
        QFETCH(qint64, year);
        QFETCH(qint64, month);
        QFETCH(qint64, months);
        QCOMPARE(MonthsFromDisplayedTo(today, offset, year, month), months);
    }
};

QTEST_GUILESS_MAIN(TestMonthJump)
#include "tst_month_jump.moc"
