// The program started as a user starts it, where there is no display to show it on.
#include "temp_home.h"

#include <QProcess>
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
};

QTEST_GUILESS_MAIN(TestProgramStart)
#include "tst_program_start.moc"
