/*
 * Tests SettingsStore on a real file in the temporary config home. Each case opens stores named
 * "PelnorVantu" and writes through WriteSetting. It then reopens a fresh store to see what the
 * file kept. Some cases first write the file, a backup candidate or lock leftovers by hand. init
 * empties the folder before every test function and data row, so no case sees another's file,
 * backups or locks.
 */
#include "settings_store.h"
#include "temp_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

class TestSettingsStore : public QObject {
    Q_OBJECT
    TempHome home_;

    // An unopenable file reads as empty, just like an empty one.
    static QByteArray FileText(const SettingsStore& store) {
        QFile file(store.FilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString FolderPath() const { return home_.ConfigHome() + "/PelnorVantu"; }

    // Creates the parent folders first. It is false if any step fails or fewer bytes are written
    // than given.
    static bool WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return QDir().mkpath(QFileInfo(path).path()) &&
               file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(bytes) == bytes.size();
    }

    // What a lock file of Qt's holds when the process with the given id made it.
    QByteArray LockFileTextOf(qint64 pid) const {
        // Takes a real QLockFile so the text has Qt's own format, then replaces the first line,
        // the process id, with the given one. The mid from the first '\n' keeps that newline and
        // the rest. Empty if the lock cannot be taken.
        QDir().mkpath(FolderPath());
        QLockFile own(QDir(FolderPath()).filePath("probe.lock"));
        if (!own.lock()) {
            return {};
        }
        QFile file(QDir(FolderPath()).filePath("probe.lock"));
        QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        return QByteArray::number(pid) + text.mid(text.indexOf('\n'));
    }

private slots:
    void init() {
        QDir folder(FolderPath());
        // QDir::Hidden so dot-files left by a case are removed too. Subfolders are left alone.
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
            folder.remove(name);
        }
    }

    void fileLivesInTheUsersConfigFolder() {
        SettingsStore store("PelnorVantu");
        QCOMPARE(store.FilePath(), home_.ConfigHome() + "/PelnorVantu/PelnorVantu.ini");
    }

    // The default is returned only for a missing key: once an empty string is stored, Read has a
    // value and ReadSetting returns "", not "default".
    void defaultOnlyWhenAbsent() {
        SettingsStore store("PelnorVantu");
        QCOMPARE(store.ReadSetting("Config", "FontName", "Comic Sans MS"), "Comic Sans MS");
        QVERIFY(!store.Read("Config", "FontName").has_value());
        QVERIFY(store.WriteSetting("Config", "Memorial", ""));
        QCOMPARE(store.ReadSetting("Config", "Memorial", "default"), QString(""));
        QVERIFY(store.Read("Config", "Memorial").has_value());
    }

    void textsRoundTripThroughTheFile_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        // A "/" in the key is written to the file as a backslash, as
        // fileIsReadableAndAHandEditIsRead shows.
        QTest::newRow("slash in key") << "JP/ENG1"
                                      << "True";
        QTest::newRow("japanese text") << "MemorialTip"
                                       << "結婚記念日";
        QTest::newRow("comma and quote") << "FontName"
                                         << "A, \"B\"";
        QTest::newRow("leading at sign") << "Memorial"
                                         << "@Invalid()";
        QTest::newRow("blanks kept") << "MemorialTip"
                                     << "  two  ";
        QTest::newRow("negative number") << "Color2"
                                         << "-3";
        QTest::newRow("backslash") << "FontName"
                                   << "a\\b";
        QTest::newRow("leading quote") << "MemorialTip"
                                       << "\"quoted\" day";
        QTest::newRow("line break and tab") << "MemorialTip"
                                            << "one\ntwo\tthree";
    }
    // The first store is destroyed before the reopen, so the compared value must come from the
    // file rather than from that store's memory.
    void textsRoundTripThroughTheFile() {
        QFETCH(QString, key);
        QFETCH(QString, text);
        {
            SettingsStore store("PelnorVantu");
            QVERIFY(store.WriteSetting("Config", key, text));
        }
        SettingsStore reopened("PelnorVantu");
        QCOMPARE(reopened.ReadSetting("Config", key, "missing"), text);
    }

    // The same key name in another section is a different setting, so Config/Left stays absent.
    void sectionsKeepTheirKeysApart() {
        SettingsStore store("PelnorVantu");
        QVERIFY(store.WriteSetting("WindowPos", "Left", "1200"));
        QVERIFY(!store.Read("Config", "Left").has_value());
        QCOMPARE(store.ReadSetting("WindowPos", "Left", ""), "1200");
    }

    void fileIsReadableAndAHandEditIsRead() {
        {
            SettingsStore store("PelnorVantu");
            QVERIFY(store.WriteSetting("Config", "JP/ENG1", "True"));
            QVERIFY(store.WriteSetting("Config", "Color1", "11"));
        }
        // The temporary store here only supplies the file path.
        const QByteArray text = FileText(SettingsStore("PelnorVantu"));
        QVERIFY2(text.contains("[Config]"), text.constData());
        QVERIFY2(text.contains("Color1=11"), text.constData());
        QVERIFY2(text.contains("JP\\ENG1=True"), text.constData());

        // A person writes the file by hand, with unquoted commas and a Japanese tip.
        QFile file(SettingsStore("PelnorVantu").FilePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Overwrites what the stores saved. The bare key "JP\\ENG2" in the file is read as
        // "JP/ENG2".
        file.write("[Config]\nJP\\ENG2=True\nMemorialTip=誕生日, 母\nMemorial=\n");
        file.close();
        SettingsStore store("PelnorVantu");
        QCOMPARE(store.ReadSetting("Config", "JP/ENG2", "False"), "True");
        QCOMPARE(store.ReadSetting("Config", "MemorialTip", ""), "誕生日, 母");
        QCOMPARE(store.ReadSetting("Config", "Memorial", "x"), "");
    }

    // A value typed into the file comes back exactly, and a later save keeps it so: commas,
    // semicolons and "#" are ordinary characters, not lists or comments.
    void handEditedValuesComeBackAsTyped_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("value");
        QTest::newRow("comma without a blank") << QByteArray("MemorialTip=a,b") << "a,b";
        QTest::newRow("comma and blank") << QByteArray("MemorialTip=誕生日, 母") << "誕生日, 母";
        QTest::newRow("semicolon") << QByteArray("FontName=Noto Sans;Bold") << "Noto Sans;Bold";
        QTest::newRow("hash") << QByteArray("MemorialTip=#1 day") << "#1 day";
        QTest::newRow("backslashes") << QByteArray("FontName=C:\\fonts\\x") << "C:\\fonts\\x";
        QTest::newRow("blanks around are not part of it")
            << QByteArray("MemorialTip=  padded  \t") << "padded";
        QTest::newRow("quotes inside") << QByteArray("MemorialTip=the \"day\"") << "the \"day\"";
        QTest::newRow("quoted, as Qt writes it")
            << QByteArray("MemorialTip=\"A, \\\"B\\\"\"") << "A, \"B\"";
        QTest::newRow("at sign doubled, as Qt writes it") << QByteArray("Memorial=@@x") << "@x";
        QTest::newRow("empty") << QByteArray("Memorial=") << "";
    }
    // The file has a leading comment line, the typed line and Color1=9. The key is the text before
    // the first '='. For example, "Memorial=@@x" must read as "@x".
    void handEditedValuesComeBackAsTyped() {
        QFETCH(QByteArray, line);
        QFETCH(QString, value);
        QFile file(SettingsStore("PelnorVantu").FilePath());
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("; written by hand\n[Config]\n" + line + "\nColor1=9\n");
        file.close();
        const QString key = QString::fromUtf8(line.left(line.indexOf('=')));
        {
            SettingsStore store("PelnorVantu");
            QCOMPARE(store.ReadSetting("Config", key, "missing"), value);
            // Because the save rewrites the file, the reopen checks that the saved form of the
            // hand-typed value still reads the same.
            QVERIFY(store.WriteSetting("Config", "Color1", "10")); // the whole file is rewritten
        }
        SettingsStore reopened("PelnorVantu");
        QCOMPARE(reopened.ReadSetting("Config", key, "missing"), value);
        QCOMPARE(reopened.ReadSetting("Config", "Color1", "missing"), "10");
    }

    // Random bytes or a file of megabytes are no settings: the file is kept whole under
    // another name, said in one line, and the calendar starts from the defaults; a save then
    // writes a new file.
    void fileThatIsNoSettingsIsSetAside_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("because");
        QByteArray random(4096, Qt::Uninitialized);
        // A fixed seed gives the same 4096 bytes every run.
        QRandomGenerator generator(17);
        for (char& byte : random) {
            byte = char(generator.bounded(256));
        }
        QTest::newRow("random bytes") << random << "not UTF-8 text";
        // Just over the limit by the header's length. The expected message names the exact size.
        const QByteArray large = "[Config]\nFontName=" + QByteArray(kLargestSettingsFile, 'a');
        QTest::newRow("larger than any settings file")
            << large
            << QStringLiteral("%1 bytes, more than a settings file holds").arg(large.size());
    }
    void fileThatIsNoSettingsIsSetAside() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, because);
        const QString path = SettingsStore("PelnorVantu").FilePath();
        QVERIFY(WriteFile(path, bytes));
        // The expected warning names the path and the reason. The backup name is the path plus a
        // dot, eight digits, a dash, six digits and ".bad", and the message ends with starting
        // from the defaults.
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression('^' + QRegularExpression::escape(path + " is " + because) +
                               "; set aside as " + QRegularExpression::escape(path) +
                               "\\.\\d{8}-\\d{6}\\.bad, starting from the defaults$"));
        {
            // The set-aside file leaves the store with no values, and a save still succeeds into a
            // new file.
            SettingsStore store("PelnorVantu");
            QVERIFY(!store.Read("Config", "FontName").has_value());
            QVERIFY(store.WriteSetting("Config", "Color1", "9"));
        }
        // Exactly one backup must exist, holding the original bytes unchanged. The new file then
        // holds only what was saved after.
        const QStringList backups = QDir(FolderPath()).entryList({"PelnorVantu.ini.*.bad"});
        QCOMPARE(backups.size(), 1);
        QFile backup(QDir(FolderPath()).filePath(backups.front()));
        QVERIFY(backup.open(QIODevice::ReadOnly));
        QVERIFY(backup.readAll() == bytes);
        QCOMPARE(SettingsStore("PelnorVantu").ReadSetting("Config", "Color1", ""), "9");
    }

    // A save killed while taking over a stale lock leaves "<file>.lock.rmlock", nested when it
    // happens again; the next start removes those whose maker is gone, and no other.
    void leftoverLocksOfKilledSavesAreRemoved() {
        // Runs "true" to its end, so endedPid names a process that has finished.
        QProcess ended;
        ended.start("true");
        QVERIFY(ended.waitForStarted());
        const qint64 endedPid = ended.processId();
        QVERIFY(ended.waitForFinished());
        const QByteArray endedLock = LockFileTextOf(endedPid);
        QVERIFY(!endedLock.isEmpty());

        const QString lock = SettingsStore("PelnorVantu").FilePath() + ".lock";
        // Nested leftovers whose recorded maker is the ended process.
        QVERIFY(WriteFile(lock + ".rmlock.rmlock", endedLock));
        QVERIFY(WriteFile(lock + ".rmlock.rmlock.rmlock", endedLock));
        // Killed before it wrote its maker: stale once old.
        QVERIFY(WriteFile(lock + ".rmlock", {}));
        QFile empty(lock + ".rmlock");
        QVERIFY(empty.open(QIODevice::ReadWrite));
        QVERIFY(empty.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                  QFileDevice::FileModificationTime));
        empty.close();
        {
            // Opening a store alone must remove all three leftovers, before any save.
            SettingsStore store("PelnorVantu");
            QCOMPARE(QDir(FolderPath()).entryList({"*.rmlock*"}, QDir::Files | QDir::Hidden),
                     QStringList());
            QVERIFY(store.WriteSetting("Config", "Color1", "9"));
        }

        // A leftover naming this running process must survive the next start, and the store still
        // reads the earlier save.
        QVERIFY(WriteFile(lock + ".rmlock", LockFileTextOf(QCoreApplication::applicationPid())));
        SettingsStore store("PelnorVantu");
        QVERIFY(QFileInfo::exists(lock + ".rmlock"));
        QCOMPARE(store.ReadSetting("Config", "Color1", ""), "9");
    }

    void failedWriteIsReported() {
        // The folder of the file is a plain file, so nothing can be written.
        const QString folder = home_.ConfigHome() + "/Blocked";
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        SettingsStore store("Blocked");
        QVERIFY(!store.WriteSetting("Config", "Color1", "3"));
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settings_store.moc"
