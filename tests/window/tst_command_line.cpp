#include "command_line.h"

#include <QTest>

// The Exec value of the autostart entry: a session splits it into words with the desktop
// entry's rules, so a folder name with blanks or shell characters must come back whole.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void execValueQuotesWhatNeedsIt_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("value"); // as written after "Exec="
        QTest::newRow("plain path as it is") << "/usr/bin/Pelnor"
                                             << "/usr/bin/Pelnor";
        QTest::newRow("blank: quoted") << "/opt/my apps/Pelnor"
                                       << "\"/opt/my apps/Pelnor\"";
        QTest::newRow("$ and \": escaped inside the quotes, the backslash doubled for the string")
            << "/opt/a$b\"c/Pelnor"
            << "\"/opt/a\\\\$b\\\\\"c/Pelnor\"";
        QTest::newRow("backslash: escaped, then doubled again") << "/opt/a\\b/Pelnor"
                                                                << "\"/opt/a\\\\\\\\b/Pelnor\"";
        QTest::newRow("percent: doubled, no quotes needed") << "/opt/100%/Pelnor"
                                                            << "/opt/100%%/Pelnor";
    }
    void execValueQuotesWhatNeedsIt() {
        QFETCH(QString, path);
        QFETCH(QString, value);
        QCOMPARE(ExecValue(path), value);
        QVERIFY(AutostartEntry(path).contains("\nExec=" + value.toUtf8() + '\n'));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
