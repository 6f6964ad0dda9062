// The program started as a user starts it, where there is no display to show it on.
#include "temp_home.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestProgramStart : public QObject {
    Q_OBJECT
    TempHome home_; // a lock of its own, so a calendar running elsewhere does not interfere

    struct Outcome {
        int exitCode = -1;
        QString stderrText;
    };

    static Outcome Run(const QProcessEnvironment& environment) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(PELNOR_PROGRAM_PATH), {});
        if (!program.waitForFinished(30000)) {
            program.kill();
            program.waitForFinished();
            return {};
        }
        return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
                QString::fromUtf8(program.readAllStandardError())};
    }

    static QProcessEnvironment WithoutDisplay() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_MESSAGE_PATTERN"}) {
            environment.remove(QString::fromLatin1(name));
        }
        return environment;
    }

private slots:
    // One clear line and status 1, in place of the platform plugin's warnings and abort.
    void noDisplayEndsWithOneLine_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("said");
        QTest::newRow("DISPLAY not set")
            << QString() << "pelnor: no display to show the calendar on (DISPLAY is not set)\n";
        QTest::newRow("DISPLAY names no server") << ":4177"
                                                 << "pelnor: cannot open the display \":4177\"\n";
    }
    void noDisplayEndsWithOneLine() {
        QFETCH(QString, display);
        QFETCH(QString, said);
        QProcessEnvironment environment = WithoutDisplay();
        if (!display.isEmpty()) {
            environment.insert(QStringLiteral("DISPLAY"), display);
        }
        const Outcome outcome = Run(environment);
        QCOMPARE(outcome.stderrText, said);
        QCOMPARE(outcome.exitCode, 1);
    }

    // Qt's own options and a session manager's restart start the calendar: its window loads
    // (the offscreen platform has no notification area, which it says), a SIGTERM ends it with
    // status 0 and its place written. An option nobody knows is still refused.
    void qtOptionsStartTheCalendar_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platformVariable");
        QTest::addColumn<int>("refusedWith"); // 0: starts
        QTest::newRow("-platform offscreen, no display set")
            << QStringList{"-platform", "offscreen"} << QString() << 0;
        QTest::newRow("-session as a session manager restarts")
            << QStringList{"-session", "10d2c3e4f5a6b7c8_1700000000_123456"} << "offscreen" << 0;
        QTest::newRow("-style, -name, -reverse")
            << QStringList{"-style", "Fusion", "-name", "calendar", "-reverse"} << "offscreen" << 0;
        QTest::newRow("--bogus refused") << QStringList{"--bogus"} << "offscreen" << 2;
    }
    void qtOptionsStartTheCalendar() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, platformVariable);
        QFETCH(int, refusedWith);
        QTemporaryDir config;
        QProcessEnvironment environment = WithoutDisplay();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        if (!platformVariable.isEmpty()) {
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platformVariable);
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(PELNOR_PROGRAM_PATH), arguments);
        QByteArray said;
        const auto loaded = [&] {
            said += program.readAllStandardError();
            return said.contains("no notification area") || program.state() == QProcess::NotRunning;
        };
        QTRY_VERIFY_WITH_TIMEOUT(loaded(), 30000);
        if (refusedWith != 0) {
            program.waitForFinished(30000); // false when it has already ended
            QCOMPARE(program.state(), QProcess::NotRunning);
            said += program.readAllStandardError();
            QCOMPARE(program.exitCode(), refusedWith);
            QCOMPARE(said.count('\n'), 1);
            return;
        }
        QVERIFY2(program.state() == QProcess::Running, said.constData());
        program.terminate();
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QFile settings(config.filePath(QStringLiteral("PelnorVantu/PelnorVantu.ini")));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        const QByteArray text = settings.readAll();
        QVERIFY2(text.contains("\nLeft=") && text.contains("\nTop="), text.constData());
    }
};

QTEST_GUILESS_MAIN(TestProgramStart)
#include "tst_program_start.moc"
