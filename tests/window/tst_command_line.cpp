/*
 * Checks two parts of the command line. RunCommandLine turns an argument list into an optional
 * exit status, plus the platform and display it found. ExecValue and AutostartEntry write the
 * program's path as the Exec value of an autostart entry. Both checks are data-driven: each _data
 * slot adds named rows, and the slot of the same name fetches one row at a time and compares it.
 */
#include "command_line.h"

#include <QTest>

// The Exec value of the autostart entry: a session splits it into words with the desktop
// entry's rules, so a folder name with blanks or shell characters must come back whole.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    // Qt's standard options and a session manager's -session start the calendar (the
    // application object takes them); anything else unknown is refused with status 2.
    void qtOptionsStartOthersAreRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status"); // -1: the calendar starts
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        // An empty list starts the calendar with no platform or display.
        QTest::newRow("nothing") << QStringList{} << -1 << ""
                                 << "";
        // -session consumes the next word as its value, so the long token is not a stray word.
        QTest::newRow("a session manager's restart")
            << QStringList{"-session", "10d2c3e4f5a6b7c8d9e0f1a2b3c4d5e6f7_1700000000_123456"} << -1
            << ""
            << "";
        QTest::newRow("-platform offscreen")
            << QStringList{"-platform", "offscreen"} << -1 << "offscreen"
            << "";
        // The --name=value form is read like -name value.
        QTest::newRow("--platform=xcb") << QStringList{"--platform=xcb"} << -1 << "xcb"
                                        << "";
        // Only -display fills the display field; -name and -visual take their values, so those
        // values are not left as stray words.
        QTest::newRow("X11 options with values")
            << QStringList{"-display", ":7", "-name", "cal", "-visual", "33"} << -1 << ""
            << ":7";
        QTest::newRow("style, sheet, reverse, geometry, title")
            << QStringList{"-style",           "Fusion",      "-stylesheet=a.qss", "-reverse",
                           "-qwindowgeometry", "300x200+0+0", "-qwindowtitle",     "x"}
            << -1 << ""
            << "";
        QTest::newRow("flags") << QStringList{"-nograb", "-widgetcount", "-testability"} << -1 << ""
                               << "";
        // --version gives exit status 0, yet the platform is still parsed and compared, because
        // the status is not 2.
        QTest::newRow("--version beside a Qt option")
            << QStringList{"--version", "-platform", "offscreen"} << 0 << "offscreen"
            << "";
        QTest::newRow("--bogus") << QStringList{"--bogus"} << 2 << ""
                                 << "";
        QTest::newRow("-bogus among Qt options")
            << QStringList{"-platform", "offscreen", "-bogus"} << 2 << ""
            << "";
        // At the end of the list, -session has no value to take and is refused.
        QTest::newRow("-session without its value") << QStringList{"-session"} << 2 << ""
                                                    << "";
        QTest::newRow("a stray word") << QStringList{"-reverse", "extra"} << 2 << ""
                                      << "";
        QTest::newRow("--autostart without on or off") << QStringList{"--autostart"} << 2 << ""
                                                       << "";
        QTest::newRow("--autostart maybe") << QStringList{"--autostart", "maybe"} << 2 << ""
                                           << "";
    }
    void qtOptionsStartOthersAreRefused() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, platform);
        QFETCH(QString, display);
        const CommandLine line = RunCommandLine(arguments, QStringLiteral("/usr/bin/pelnor"));
        // No exit status means the calendar starts; value_or(-1) maps that to the -1 of the status
        // column.
        QCOMPARE(line.exitStatus.value_or(-1), status);
        // A refused line's platform and display are left unchecked, so those rows carry empty
        // strings.
        if (status != 2) {
            QCOMPARE(line.platform, platform);
            QCOMPARE(line.display, display);
        }
    }

    void execValueQuotesWhatNeedsIt_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("value"); // as written after "Exec="
        QTest::newRow("plain path as it is") << "/usr/bin/Pelnor"
                                             << "/usr/bin/Pelnor";
        QTest::newRow("blank: quoted") << "/opt/my apps/Pelnor"
                                       << "\"/opt/my apps/Pelnor\"";
        // Inside quotes, $ and " each get one backslash, and the entry's string escaping doubles
        // it, so the value has two backslashes before each, written escaped in the C++ literal.
        QTest::newRow("$ and \": escaped inside the quotes, the backslash doubled for the string")
            << "/opt/a$b\"c/Pelnor"
            << "\"/opt/a\\\\$b\\\\\"c/Pelnor\"";
        // A backslash becomes two inside quotes and four after the string escaping; the literal
        // shows each of those four escaped.
        QTest::newRow("backslash: escaped, then doubled again") << "/opt/a\\b/Pelnor"
                                                                << "\"/opt/a\\\\\\\\b/Pelnor\"";
        // Percent starts a field code in Exec, so a literal one is written twice; it does not
        // force quotes on its own.
        QTest::newRow("percent: doubled, no quotes needed") << "/opt/100%/Pelnor"
                                                            << "/opt/100%%/Pelnor";
    }
    void execValueQuotesWhatNeedsIt() {
        QFETCH(QString, path);
        QFETCH(QString, value);
        QCOMPARE(ExecValue(path), value);
        // The newlines on both sides make sure the value fills the whole Exec line of the entry.
        QVERIFY(AutostartEntry(path).contains("\nExec=" + value.toUtf8() + '\n'));
    }
};

// No window is needed, so the test runs on a QCoreApplication.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
