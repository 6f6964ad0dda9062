// When the calendar next looks at the date.
#include "day_change.h"

#include <QTest>

class TestDayChange : public QObject {
    Q_OBJECT

private slots:
    void nextLook_data() {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<qint64>("wait");
        // Within the last minute before midnight, the next look comes 5 ms after midnight. At
        // 23:59:58 midnight is 2000 ms away, giving 2005. At 23:59:59.999 it is 1 ms away, giving
        // 6.
        QTest::newRow("two seconds before midnight") << QTime(23, 59, 58) << qint64{2005};
        QTest::newRow("a moment before midnight") << QTime(23, 59, 59, 999) << qint64{6};
        QTest::newRow("just past midnight: a minute") << QTime(0, 0, 0) << qint64{60000};
        QTest::newRow("the afternoon: a minute") << QTime(15, 30, 0) << qint64{60000};
        // This time is 60500 ms before midnight, more than a minute, so the usual minute applies.
        QTest::newRow("a minute and a bit before midnight: a minute")
            << QTime(23, 58, 59, 500) << qint64{60000};
    }
    void nextLook() {
        QFETCH(QTime, now);
        QFETCH(qint64, wait);
        QCOMPARE(MillisecondsToNextDayCheck(QDateTime(QDate(2024, 5, 3), now)), wait);
    }
};

QTEST_GUILESS_MAIN(TestDayChange)
#include "tst_day_change.moc"
