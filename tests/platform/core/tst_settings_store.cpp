#include "settings_store.h"
#include "temp_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

class TestSettingsStore : public QObject {
    Q_OBJECT
    TempHome home_;

    static QByteArray FileText(const SettingsStore& store) {
        QFile file(store.FilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init() { QFile::remove(SettingsStore("PelnorVantu").FilePath()); }

    void fileLivesInTheUsersConfigFolder() {
        SettingsStore store("PelnorVantu");
        QCOMPARE(store.FilePath(), home_.ConfigHome() + "/PelnorVantu/PelnorVantu.ini");
    }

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
        const QByteArray text = FileText(SettingsStore("PelnorVantu"));
        QVERIFY2(text.contains("[Config]"), text.constData());
        QVERIFY2(text.contains("Color1=11"), text.constData());
        QVERIFY2(text.contains("JP\\ENG1=True"), text.constData());

        // A person writes the file by hand, with unquoted commas and a Japanese tip.
        QFile file(SettingsStore("PelnorVantu").FilePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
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
            QVERIFY(store.WriteSetting("Config", "Color1", "10")); // the whole file is rewritten
        }
        SettingsStore reopened("PelnorVantu");
        QCOMPARE(reopened.ReadSetting("Config", key, "missing"), value);
        QCOMPARE(reopened.ReadSetting("Config", "Color1", "missing"), "10");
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
