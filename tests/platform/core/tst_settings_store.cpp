#include "settings_store.h"
#include "temp_home.h"

#include <QFile>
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
