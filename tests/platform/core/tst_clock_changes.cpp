#include "clock_changes.h"

#include <QTest>
#include <limits>

// The clock-set watch arms its timer from the moment it is armed: never in the past, whatever
// the date, and far enough ahead to cost no wake-up while nothing happens.
class TestClockChanges : public QObject {
    Q_OBJECT
private slots:
    void expiryIsAYearAheadOfNow_data() {
        QTest::addColumn<qint64>("now");
        QTest::newRow("1970") << qint64{0};
        QTest::newRow("2026") << qint64{1797120000};
        QTest::newRow("the second of 2038-01-19 03:14:07") << qint64{2147483647};
        QTest::newRow("one second later") << qint64{2147483648};
        QTest::newRow("2106, past unsigned 32 bits") << qint64{4294967296};
        QTest::newRow("year 9999") << qint64{253402300799};
    }
    void expiryIsAYearAheadOfNow() {
        QFETCH(qint64, now);
        const std::time_t expiry = ClockWatchExpiry(static_cast<std::time_t>(now));
        QCOMPARE(qint64{expiry} - now, qint64{365} * 24 * 60 * 60);
    }

    void expiryStopsAtTheLastSecondTimeHolds() {
        constexpr std::time_t last = std::numeric_limits<std::time_t>::max();
        QCOMPARE(ClockWatchExpiry(last), last);
        QCOMPARE(ClockWatchExpiry(last - 60), last);
    }
};

QTEST_GUILESS_MAIN(TestClockChanges)
#include "tst_clock_changes.moc"
