// The window's place as stored: a save killed at any moment leaves a "Top" and a "Left" of the
// same place. A child copy of this test moves a window and writes its place over and over, each
// place with Top equal to Left, and is killed at a random moment; the file must hold a pair.
#include "screen_metrics.h"
#include "settings_store.h"
#include "temp_home.h"
#include "window_place.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>
#include <QWidget>

namespace {

const QString kApplication = QStringLiteral("PelnorVantu");
const char* const kWriterArgument = "--write-places-until-killed";

int WritePlacesUntilKilled() {
    QWidget window;
    SettingsStore store(kApplication);
    WindowPlace place(window, store, MetricsFor(1024, 768, 96, 96));
    for (int step = 1;; ++step) {
        const auto twips = static_cast<float>(15 * (step % 1000));
        place.MoveTo(twips, twips);
        if (!place.Write()) {
            return 1;
        }
    }
}

} // namespace

class TestWindowPlace : public QObject {
    Q_OBJECT
    TempHome home_;

private slots:
    void aKilledSaveLeavesAWholePlace() {
        const QString file = SettingsStore(kApplication).FilePath();
        for (int run = 0; run < 20; ++run) {
            QFile::remove(file);
            // A kill between the lock file's creation and its holder's id leaves an empty lock
            // that Qt waits out (30 s) before the next save: not what this test is about.
            QFile::remove(file + QStringLiteral(".lock"));
            QProcess writer;
            writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            writer.start(QCoreApplication::applicationFilePath(), {kWriterArgument});
            QVERIFY(writer.waitForStarted());
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file), 10000);
            QThread::msleep(QRandomGenerator::global()->bounded(30));
            writer.kill();
            QVERIFY(writer.waitForFinished());
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit); // killed while still writing
            const SettingsStore store(kApplication);
            const std::optional<QString> top = store.Read("WindowPos", "Top");
            QVERIFY(top.has_value());
            QCOMPARE(store.Read("WindowPos", "Left"), top);
        }
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], kWriterArgument) == 0) {
        return WritePlacesUntilKilled();
    }
    TestWindowPlace test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_window_place.moc"
