// The day watcher on a date the test sets: it answers whether the date moved since the last
// look, keeps the new one, and looks again only while started.
#include "clock.h"
#include "day_change.h"
#include "day_watcher.h"

#include <QTest>

class TestDayWatcher : public QObject {
    Q_OBJECT

private slots:
    void looksAnswerOnceForEachNewDate() {
        FixedClock clock(QDate(1999, 12, 31));
        DayWatcher watcher(clock);
        watcher.Start();
        QCOMPARE(watcher.Today(), QDate(1999, 12, 31));
        QVERIFY(!watcher.Look());
        clock.Set(QDate(2000, 1, 1));
        QVERIFY(watcher.Look());
        QCOMPARE(watcher.Today(), QDate(2000, 1, 1));
        QVERIFY(!watcher.Look());       // taken: the same date once more is no change
        clock.Set(QDate(1999, 12, 31)); // a clock set back is a change too
        QVERIFY(watcher.Look());
    }

    void looksAreScheduledOnlyWhileStarted() {
        FixedClock clock(QDate(2026, 3, 1));
        DayWatcher watcher(clock);
        QCOMPARE(watcher.ScheduledWaitMs(), -1);
        watcher.Start();
        QVERIFY(watcher.ScheduledWaitMs() >= 0);
        QVERIFY(watcher.ScheduledWaitMs() <= kLongestDayCheckWaitMs);
        watcher.Stop();
        QCOMPARE(watcher.ScheduledWaitMs(), -1);
        QVERIFY(!watcher.Look()); // a late look still answers, and schedules nothing
        QCOMPARE(watcher.ScheduledWaitMs(), -1);
    }
};

QTEST_MAIN(TestDayWatcher)
#include "tst_day_watcher.moc"
