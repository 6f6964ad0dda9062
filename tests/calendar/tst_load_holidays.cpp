#include "load_holidays.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

// The holidays a render can show, as "month/day name" joined by " | ".
QString ShownHolidays(const HolidayTable& table) {
    QStringList texts;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
            if (table.IsHoliday(month, day)) {
                texts << QStringLiteral("%1/%2 %3").arg(month).arg(day).arg(table.Name(month, day));
            }
        }
    }
    return texts.join(QStringLiteral(" | "));
}

const QString kBuiltinList =
    "1/1 元日 | 1/15 成人の日 | 2/11 建国記念日 | 3/22 春分の日 | 4/29 みどりの日 | "
    "5/3 憲法記念日 | 5/4 国民の祝日 | 5/5 こどもの日 | 7/20 海の日 | 9/15 敬老の日 | "
    "9/23 秋分の日 | 10/10 体育の日 | 11/3 文化の日 | 11/23 勤労感謝の日 | 12/23 天皇誕生日";

} // namespace

class TestLoadHolidays : public QObject {
    Q_OBJECT
    QTemporaryDir programDir_;
    // The XDG data folders the holiday file is also looked for in: empty unless a test fills them.
    QTemporaryDir xdg_;

    QString FilePath() const { return programDir_.filePath("PelnorHD.Dat"); }

    bool SetModified(const QDateTime& time) const {
        QFile file(FilePath());
        return file.open(QIODevice::ReadWrite) &&
               file.setFileTime(time, QFileDevice::FileModificationTime);
    }

    bool WriteFile(const QByteArray& bytes) const {
        QFile file(FilePath());
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(bytes) == bytes.size();
    }

    // A holiday file named by where it lies: the day is the place's number, the name the place.
    QString PlaceFolder(const QString& place) const {
        return place == "beside" ? programDir_.path() : xdg_.filePath(place + "/pelnor");
    }

private slots:
    void initTestCase() {
        qputenv("XDG_DATA_HOME", QFile::encodeName(xdg_.filePath("home")));
        qputenv("XDG_DATA_DIRS",
                QFile::encodeName(xdg_.filePath("dir1") + ':' + xdg_.filePath("dir2")));
    }

    void init() {
        // Any logged line a test does not expect fails it.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QFile::remove(FilePath());
        QDir().rmdir(FilePath());
    }
    void cleanup() { init(); }

    void noFileGivesTheBuiltinList() {
        HolidayTable table;
        LoadHolidays(table, programDir_.path());
        QCOMPARE(ShownHolidays(table), kBuiltinList);
        QVERIFY(!table.IsHoliday(3, 21));
    }

    void fileReplacesTheBuiltinList_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("logged"); // the one line expected, or none
        QTest::newRow("single record") << QByteArray("1,1,元日\r\n") << "1/1 元日" << QString();
        QTest::newRow("zero bytes: no holidays at all") << QByteArray() << "" << QString();
        QTest::newRow("equinox moved to the 21st")
            << QByteArray("3,21,春分の日\n") << "3/21 春分の日" << QString();
        QTest::newRow("later record's name wins")
            << QByteArray("1,1,first\n1,1,second\n") << "1/1 second" << QString();
        QTest::newRow("not a number lands on month 0")
            << QByteArray("x,5,name\n2,2,b\n") << "2/2 b" << QString();
        QTest::newRow("Shift_JIS")
            << QByteArray("1,1,\x8C\xB3\x93\xFA\r\n") << "1/1 元日" << QString();
        QTest::newRow("UTF-8 with byte order mark") << QByteArray("\xEF\xBB\xBF"
                                                                  "1,1,元日\n")
                                                    << "1/1 元日" << QString();
        QTest::newRow("quoted name with a comma, next record after it")
            << QByteArray("5,3,\"憲法, 記念日\",5,5,こども\n") << "5/3 憲法, 記念日 | 5/5 こども"
            << QString();
        QTest::newRow("partial record at the end")
            << QByteArray("1,1,a\n2,2") << "1/1 a"
            << "%1: ends inside a record; its 2 item(s) skipped";
        QTest::newRow("records outside the table")
            << QByteArray("13,1,a\n1,1,b\n1,-2,c\n") << "1/1 b"
            << "%1: 2 record(s) with a month outside 0-12 or a day outside 0-31 skipped";
    }
    void fileReplacesTheBuiltinList() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        QFETCH(QString, logged);
        QVERIFY(WriteFile(bytes));
        if (!logged.isEmpty()) {
            QTest::ignoreMessage(QtWarningMsg, qPrintable(logged.arg(FilePath())));
        }
        HolidayTable table;
        LoadHolidays(table, programDir_.path());
        QCOMPARE(ShownHolidays(table), shown);
    }

    // Beside the program, then the user's data home, then each data folder in order: the first
    // file found is the one read.
    void lookupOrder_data() {
        QTest::addColumn<QStringList>("places"); // where a holiday file lies
        QTest::addColumn<QString>("used");       // whose file is read; empty: the built-in list
        const QStringList all{"beside", "home", "dir1", "dir2"};
        QTest::newRow("beside the program comes first") << all << "beside";
        QTest::newRow("then the data home") << all.mid(1) << "home";
        QTest::newRow("then the first data folder") << all.mid(2) << "dir1";
        QTest::newRow("then the second data folder") << all.mid(3) << "dir2";
        QTest::newRow("none anywhere: the built-in list") << QStringList{} << QString();
    }
    void lookupOrder() {
        QFETCH(QStringList, places);
        QFETCH(QString, used);
        QStringList made;
        for (int i = 0; i < places.size(); ++i) {
            const QString folder = PlaceFolder(places[i]);
            QVERIFY(QDir().mkpath(folder));
            QFile file(folder + "/PelnorHD.Dat");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QStringLiteral("1,%1,%2\n").arg(i + 2).arg(places[i]).toUtf8());
            made << file.fileName();
        }
        const auto removeMade = qScopeGuard([&made] {
            for (const QString& path : made) {
                QFile::remove(path);
            }
        });
        const std::optional<QString> found = FindHolidayFile(programDir_.path());
        HolidayTable table;
        LoadHolidays(table, programDir_.path());
        if (used.isEmpty()) {
            QCOMPARE(found, std::nullopt);
            QCOMPARE(ShownHolidays(table), kBuiltinList);
        } else {
            QCOMPARE(found, PlaceFolder(used) + "/PelnorHD.Dat");
            QCOMPARE(ShownHolidays(table),
                     QStringLiteral("1/%1 %2").arg(places.indexOf(used) + 2).arg(used));
        }
    }

    // A folder in the way beside the program is said, and the user's file is not read instead.
    void unreadableFileBesideIsNotPassedOver() {
        QVERIFY(QDir().mkdir(FilePath()));
        QVERIFY(QDir().mkpath(PlaceFolder("home")));
        QFile home(PlaceFolder("home") + "/PelnorHD.Dat");
        QVERIFY(home.open(QIODevice::WriteOnly) && home.write("1,2,home\n") == 9);
        home.close();
        const auto removeHome = qScopeGuard([&home] { home.remove(); });
        QTest::ignoreMessage(
            QtWarningMsg,
            qPrintable(FilePath() + " is not a regular file; using the built-in holidays"));
        HolidayTable table;
        LoadHolidays(table, programDir_.path());
        QCOMPARE(ShownHolidays(table), kBuiltinList);
    }

    // The data home defaults to ~/.local/share when XDG_DATA_HOME is not set.
    void dataHomeDefaultsUnderHome() {
        const QByteArray savedHome = qgetenv("HOME");
        const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", savedHome);
            qputenv("XDG_DATA_HOME", savedDataHome);
        });
        qputenv("HOME", QFile::encodeName(xdg_.filePath("user")));
        qunsetenv("XDG_DATA_HOME");
        const QString folder = xdg_.filePath("user/.local/share/pelnor");
        QVERIFY(QDir().mkpath(folder));
        QFile file(folder + "/PelnorHD.Dat");
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("2,2,x\n") == 6);
        file.close();
        QCOMPARE(FindHolidayFile(programDir_.path()), file.fileName());
    }

    // A relative XDG_DATA_HOME is no data home: the one under the home folder is looked in,
    // not a folder below wherever the calendar was started.
    void relativeDataHomeIsIgnored() {
        const QByteArray savedHome = qgetenv("HOME");
        const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
        const QString savedCurrent = QDir::currentPath();
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", savedHome);
            qputenv("XDG_DATA_HOME", savedDataHome);
            QDir::setCurrent(savedCurrent);
        });
        qputenv("HOME", QFile::encodeName(xdg_.filePath("user")));
        qputenv("XDG_DATA_HOME", "share");
        QVERIFY(QDir::setCurrent(xdg_.path()));
        for (const QString& folder :
             {xdg_.filePath("share/pelnor"), xdg_.filePath("user/.local/share/pelnor")}) {
            QVERIFY(QDir().mkpath(folder));
            QFile file(folder + "/PelnorHD.Dat");
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("2,2,x\n") == 6);
        }
        QCOMPARE(FindHolidayFile(programDir_.path()),
                 xdg_.filePath("user/.local/share/pelnor/PelnorHD.Dat"));
    }

    // A holiday file holds a few hundred records; one of megabytes would hold the calendar up at
    // every month change. It is refused in one line, and the national holidays are shown.
    void oversizedFileGivesTheBuiltinList() {
        QByteArray bytes = "1,1,a\n";
        bytes += QByteArray(kLargestHolidayFile, ' ');
        QVERIFY(WriteFile(bytes));
        QVERIFY(SetModified(QDateTime::currentDateTime().addSecs(-3600)));
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("%1 is %2 bytes, more than a holiday file "
                                                       "holds; using the built-in holidays")
                                            .arg(FilePath())
                                            .arg(bytes.size())));
        HolidayFileReader reader;
        HolidayTable table;
        LoadHolidays(table, programDir_.path(), reader);
        QCOMPARE(ShownHolidays(table), kBuiltinList);
        // Unchanged, it is neither read nor said again (a second line would fail the test).
        LoadHolidays(table, programDir_.path(), reader);
        QCOMPARE(ShownHolidays(table), kBuiltinList);
    }

    // The records are kept while the file keeps its size and time, and read again when either
    // changes. A file modified just before it was read is read again whatever its time: a
    // second edit in the same tick of the clock would keep it.
    void recordsAreKeptWhileTheFileIsUnchanged() {
        QVERIFY(WriteFile("1,1,a\n"));
        HolidayFileReader reader;
        HolidayTable fresh;
        LoadHolidays(fresh, programDir_.path(), reader);
        QVERIFY(WriteFile("2,2,b\n"));
        LoadHolidays(fresh, programDir_.path(), reader);
        QCOMPARE(ShownHolidays(fresh), "2/2 b");

        QVERIFY(WriteFile("1,1,a\n"));
        const QDateTime written = QDateTime::currentDateTime().addSecs(-3600);
        QVERIFY(SetModified(written));
        HolidayTable table;
        LoadHolidays(table, programDir_.path(), reader);
        QCOMPARE(ShownHolidays(table), "1/1 a");

        const auto rewrite = [this](const QByteArray& bytes, const QDateTime& time) {
            QFile file(FilePath());
            return file.open(QIODevice::ReadWrite | QIODevice::Truncate) &&
                   file.write(bytes) == bytes.size() && file.flush() &&
                   file.setFileTime(time, QFileDevice::FileModificationTime);
        };
        QVERIFY(rewrite("2,2,b\n", written));
        LoadHolidays(table, programDir_.path(), reader);
        QCOMPARE(ShownHolidays(table), "1/1 a");
        QCOMPARE(LoadFileHolidays(programDir_.path(), reader),
                 (std::vector<HolidayRecord>{{1, 1, "a"}}));

        QVERIFY(rewrite("2,2,b\n", written.addSecs(1)));
        LoadHolidays(table, programDir_.path(), reader);
        QCOMPARE(ShownHolidays(table), "2/2 b");

        QVERIFY(rewrite("3,3,cc\n", written.addSecs(1)));
        LoadHolidays(table, programDir_.path(), reader);
        QCOMPARE(ShownHolidays(table), "3/3 cc");
    }

    void monthZeroEntriesAreStoredNeverShownNeverCleared() {
        QVERIFY(WriteFile("x,5,name\n"));
        HolidayTable table;
        LoadHolidays(table, programDir_.path());
        QVERIFY(table.IsHoliday(0, 5));
        QCOMPARE(table.Name(0, 5), "name");
        QVERIFY(WriteFile("1,1,a\n"));
        LoadHolidays(table, programDir_.path());
        QVERIFY(table.IsHoliday(0, 5));
    }

    // An edit that drops a day unflags it at the next load; its name stays stored.
    void editedFileDropsTheFlagKeepsTheName() {
        HolidayTable table;
        QVERIFY(WriteFile("1,1,a\n2,2,b\n"));
        LoadHolidays(table, programDir_.path());
        QVERIFY(WriteFile("1,1,a\n"));
        LoadHolidays(table, programDir_.path());
        QCOMPARE(ShownHolidays(table), "1/1 a");
        QCOMPARE(table.Name(2, 2), "b");
    }

    // A holiday file that exists but cannot be read: one logged line, and the national
    // holidays rather than a calendar without any.
    void unreadableFileGivesTheBuiltinList_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("logged");
        const QString notRegular = "%1 is not a regular file; using the built-in holidays";
        QTest::newRow("directory in its place") << "directory" << notRegular;
        QTest::newRow("named pipe, which would block the start") << "pipe" << notRegular;
        QTest::newRow("link to a device without end") << "device" << notRegular;
        QTest::newRow("file without read permission")
            << "file"
            << "cannot open %1 (Permission denied); using the built-in holidays";
    }
    void unreadableFileGivesTheBuiltinList() {
        QFETCH(QString, kind);
        QFETCH(QString, logged);
        if (kind == "directory") {
            QVERIFY(QDir().mkdir(FilePath()));
        } else if (kind == "pipe") {
            QCOMPARE(::mkfifo(QFile::encodeName(FilePath()).constData(), 0600), 0);
        } else if (kind == "device") {
            QVERIFY(QFile::link("/dev/zero", FilePath()));
        } else {
            QVERIFY(WriteFile("1,1,a\n"));
            QVERIFY(QFile::setPermissions(FilePath(), QFileDevice::WriteOwner));
            QFile probe(FilePath());
            if (probe.open(QIODevice::ReadOnly)) {
                QSKIP("permissions do not stop this user (root) from reading");
            }
        }
        QTest::ignoreMessage(QtWarningMsg, qPrintable(logged.arg(FilePath())));
        HolidayTable table;
        table.SetHoliday(6, 6, "left over");
        LoadHolidays(table, programDir_.path());
        QCOMPARE(ShownHolidays(table), kBuiltinList);
    }

    // Under the law's rules the file only adds days: no file gives none (not the built-in list),
    // and a file that cannot be read gives none with a line that says so.
    void fileRecordsForTheLawRules() {
        QVERIFY(LoadFileHolidays(programDir_.path()).empty());

        QVERIFY(WriteFile("1,20,私の休日\n13,1,x\n"));
        QTest::ignoreMessage(
            QtWarningMsg,
            qPrintable(QStringLiteral("%1: 1 record(s) with a month outside 0-12 or a day outside "
                                      "0-31 skipped")
                           .arg(FilePath())));
        QCOMPARE(LoadFileHolidays(programDir_.path()),
                 (std::vector<HolidayRecord>{{1, 20, "私の休日"}}));

        QVERIFY(QFile::remove(FilePath()) && QDir().mkdir(FilePath()));
        QTest::ignoreMessage(
            QtWarningMsg,
            qPrintable(FilePath() + " is not a regular file; using the national holidays alone"));
        QVERIFY(LoadFileHolidays(programDir_.path()).empty());
    }
};

QTEST_GUILESS_MAIN(TestLoadHolidays)
#include "tst_load_holidays.moc"
