/*
 * Tests InstanceLock against a second copy of this same executable. Given "hold", main takes the
 * lock, prints "held" and runs the event loop until it is ended. The test slots meanwhile try the
 * same lock name from this process. The lock file is expected under the temporary home's "runtime"
 * folder.
 */
#include "instance_lock.h"
#include "temp_home.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

// The same executable, started with "hold", takes the lock and waits to be killed.
class TestInstanceLock : public QObject {
    Q_OBJECT
    TempHome home_;

    // A non-null return means the holder printed "held" after taking the lock. A holder that
    // cannot acquire exits with 1 without printing, giving nullptr after up to 10 seconds. The
    // process object is parented to the test object, so it is not deleted here.
    QProcess* StartHolder() {
        auto* holder = new QProcess(this);
        holder->start(QCoreApplication::applicationFilePath(), {"hold"});
        if (!holder->waitForReadyRead(10000)) {
            return nullptr;
        }
        return holder;
    }

private slots:
    void lockLivesInThePrivateRuntimeFolder() {
        InstanceLock lock("pelnor.lock");
        QVERIFY(lock.TryAcquire());
        QCOMPARE(QFileInfo(lock.FilePath()).absolutePath(), home_.Path() + "/runtime");
        QVERIFY(QFile::exists(lock.FilePath()));
    }

    void secondInstanceIsRefusedWhileTheFirstRuns() {
        QProcess* holder = StartHolder();
        QVERIFY(holder);
        InstanceLock lock("pelnor.lock");
        QVERIFY(!lock.TryAcquire());
        holder->terminate();
        QVERIFY(holder->waitForFinished(10000));
    }

    // The lock file outlives the killed holder, yet TryAcquire succeeds, so acquisition must look
    // at whether the owner still lives, not only at whether the file exists.
    void lockOfAKilledProcessIsStale() {
        QProcess* holder = StartHolder();
        QVERIFY(holder);
        holder->kill(); // no chance to remove its lock file
        QVERIFY(holder->waitForFinished(10000));
        InstanceLock lock("pelnor.lock");
        QVERIFY(QFile::exists(lock.FilePath()));
        QVERIFY(lock.TryAcquire());
    }

    // The inner scope ends first's life, and its destructor must free the lock for second.
    void releasedWhenDestroyed() {
        {
            InstanceLock first("pelnor.lock");
            QVERIFY(first.TryAcquire());
        }
        InstanceLock second("pelnor.lock");
        QVERIFY(second.TryAcquire());
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The holder mode that StartHolder launches.
    if (argc > 1 && QByteArray(argv[1]) == "hold") {
        InstanceLock lock("pelnor.lock");
        if (!lock.TryAcquire()) {
            return 1;
        }
        std::fputs("held\n", stdout);
        std::fflush(stdout);
        return app.exec(); // until killed
    }
    // Without "hold", argc and argv go to qExec so QTest's command-line options still work.
    TestInstanceLock test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_instance_lock.moc"
