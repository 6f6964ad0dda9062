/*
 * Tests reading and writing the calendar settings through a SettingsStore. Before each test the
 * settings file is removed, and any logged warning the test has not announced fails it. Loaded()
 * fills a struct with stale values and then loads it, so a whole-struct comparison shows any key
 * that was not read or not reset. Store() plants one raw text under the Config section, which lets
 * tests write hand-edited or malformed values. The save tests check the file's text and that a
 * load after a save gives back the same settings; the last test blocks the store's folder so that
 * every key's write fails.
 */
#include "calendar_settings.h"
#include "settings_store.h"
#include "temp_home.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// The result equals CalendarSettings{} only if LoadConfigSettings sets every field, either from
// its key or to that field's default; the first-run test expects exactly that.
CalendarSettings Loaded() {
    CalendarSettings settings;
    // Start from values no key gives, so a key that is not read shows.
    settings.stFontName = "stale";
    // Index 0 has no key, because no Color0 or ENG0 is ever saved. The first-run test still
    // expects iColor back as {0, 11, ...}, so loading must reset this index too.
    settings.iColor = {5, 5, 5, 5, 5, 5};
    settings.bJapanese = {true, true, true};
    settings.stMemorial = "stale";
    settings.iMemorialColor = 5;
    settings.holidayRules = HolidayRules::Table;
    LoadConfigSettings(SettingsStore(kSettingsApplication), settings);
    return settings;
}

// Writes the text exactly as given, so tests can store values that SaveSettings would never
// produce, such as letters under a colour. Returns false when the write fails.
bool Store(const QString& key, const QString& text) {
    SettingsStore store(kSettingsApplication);
    return store.WriteSetting(kConfigSection, key, text);
}

} // namespace

class TestCalendarSettings : public QObject {
    Q_OBJECT
    TempHome home_;

    // A new store is asked each time, so the path is the one the store itself resolves, not a copy
    // spelled out in the test.
    QString FilePath() const { return SettingsStore(kSettingsApplication).FilePath(); }

private slots:
    void init() {
        // Any logged line a test does not expect fails it.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        // Every test starts as a first run. A file left by an earlier test would change what
        // Loaded() returns.
        QFile::remove(FilePath());
    }

    // The field-by-field checks name the one default that changed. The whole-struct comparison
    // also covers fields not listed here, such as bJapanese[0].
    void firstRunGivesTheDefaults() {
        const CalendarSettings settings = Loaded();
        QCOMPARE(settings.stFontName, "Comic Sans MS");
        QCOMPARE(settings.iColor, (std::array<ColorCode, 6>{0, 11, 14, 9, 12, 10}));
        QCOMPARE(settings.bJapanese[1], false);
        QCOMPARE(settings.bJapanese[2], false);
        QCOMPARE(settings.stMemorial, "");
        QCOMPARE(settings.iMemorialColor, ColorCode{13});
        QCOMPARE(settings.stMemorialTip, "");
        QCOMPARE(settings.holidayRules, HolidayRules::Law); // this year's holidays from the start
        QVERIFY(settings == CalendarSettings{});
        QVERIFY(!QFile::exists(FilePath())); // loading writes nothing
    }

    // Each stored key changes its own setting only; every other one keeps its default.
    void eachKeyReadsIntoItsSetting_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("changed"); // which setting, counted in save order; -1 none
        // Counting in save order: 0 is FontName, 1 to 5 are Color1 to Color5, 6 and 7 are JP/ENG1
        // and JP/ENG2, 8 to 10 are Memorial, MemorialDayColor and MemorialTip, and 11 is
        // HolidayRules. The switch below uses the same numbers.
        QTest::newRow("FontName") << "FontName"
                                  << "IPAGothic" << 0;
        QTest::newRow("Color3 holding 4") << "Color3"
                                          << "4" << 3;
        QTest::newRow("Color5 negative") << "Color5"
                                         << "-7" << 5;
        // 32767 is the largest signed 16-bit value, so it converts and is kept, even though the
        // palette has no colour with that code.
        QTest::newRow("Color1 beyond the palette stays") << "Color1"
                                                         << "32767" << 1;
        QTest::newRow("JP/ENG1 True, JP/ENG2 missing") << "JP/ENG1"
                                                       << "True" << 6;
        QTest::newRow("JP/ENG2 lower-case true") << "JP/ENG2"
                                                 << "true" << 7;
        QTest::newRow("Memorial") << "Memorial"
                                  << "XXXX/5/3" << 8;
        QTest::newRow("MemorialDayColor") << "MemorialDayColor"
                                          << "8" << 9;
        QTest::newRow("MemorialTip with comma") << "MemorialTip"
                                                << "結婚, 記念日" << 10;
        QTest::newRow("HolidayRules Table") << "HolidayRules"
                                            << "Table" << 11;
        // The surrounding blanks and the lower case are both accepted, and the text still reads as
        // Table.
        QTest::newRow("HolidayRules lower-case table with blanks") << "HolidayRules"
                                                                   << " table " << 11;
        // Law is already the default, so nothing changes. Because a warning would fail the test,
        // this row also proves that Law is read without a logged line.
        QTest::newRow("HolidayRules Law, the default, read silently") << "HolidayRules"
                                                                      << "Law" << -1;
    }
    void eachKeyReadsIntoItsSetting() {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(int, changed);
        QVERIFY(Store(key, text));
        CalendarSettings expected;
        // Colour rows reach the default branch. There the row's number is the index into iColor;
        // for example, "Color3 holding 4" sets iColor[3] to 4.
        switch (changed) {
        case 0:
            expected.stFontName = text;
            break;
        case 6:
            expected.bJapanese[1] = true;
            break;
        case 7:
            expected.bJapanese[2] = true;
            break;
        case 8:
            expected.stMemorial = text;
            break;
        case 9:
            expected.iMemorialColor = static_cast<ColorCode>(text.toInt());
            break;
        case 10:
            expected.stMemorialTip = text;
            break;
        case 11:
            expected.holidayRules = HolidayRules::Table;
            break;
        case -1:
            break;
        default:
            expected.iColor[static_cast<size_t>(changed)] = static_cast<ColorCode>(text.toInt());
        }
        // Comparing whole structs shows both that the key landed in its field and that no other
        // field left its default.
        QVERIFY(Loaded() == expected);
    }

    // An empty text is a valid memorial, so no warning is logged. Compare an empty colour, which
    // is rejected.
    void emptyMemorialIsNoMemorialDay() {
        QVERIFY(Store("Memorial", ""));
        QCOMPARE(Loaded().stMemorial, "");
    }

    // A text that does not convert: that key's default, one logged line, the rest as read.
    void unconvertibleTextGivesThatKeysDefault_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("logged");
        // %3 is the key's default: 14 for Color2 and 13 for MemorialDayColor, the same values
        // firstRunGivesTheDefaults checks.
        const QString colour = "setting Config/%1 holds \"%2\", not a 16-bit integer; using %3";
        const QString boolean = "setting Config/%1 holds \"%2\", not True or False; using False";
        QTest::newRow("letters under a colour") << "Color2"
                                                << "yellow" << colour.arg("Color2", "yellow", "14");
        QTest::newRow("empty colour") << "Color2"
                                      << "" << colour.arg("Color2", "", "14");
        // 32768 is one above the signed 16-bit maximum, and -32769 is one below its minimum. Both
        // are rejected rather than wrapped.
        QTest::newRow("colour beyond 16 bits") << "Color2"
                                               << "32768" << colour.arg("Color2", "32768", "14");
        QTest::newRow("colour below 16 bits")
            << "MemorialDayColor"
            << "-32769" << colour.arg("MemorialDayColor", "-32769", "13");
        QTest::newRow("huge colour")
            << "Color2"
            << "99999999999999999999" << colour.arg("Color2", "99999999999999999999", "14");
        // Fractions are refused here, whereas holiday-file numbers are rounded.
        QTest::newRow("fraction under a colour") << "Color2"
                                                 << "12.5" << colour.arg("Color2", "12.5", "14");
        QTest::newRow("sign alone") << "Color2"
                                    << "-" << colour.arg("Color2", "-", "14");
        QTest::newRow("other word under a Boolean") << "JP/ENG1"
                                                    << "Yes" << boolean.arg("JP/ENG1", "Yes");
        QTest::newRow("number under a Boolean") << "JP/ENG1"
                                                << "-1" << boolean.arg("JP/ENG1", "-1");
        QTest::newRow("empty Boolean") << "JP/ENG2"
                                       << "" << boolean.arg("JP/ENG2", "");
        const QString rules =
            "setting Config/HolidayRules holds \"%1\", not Table or Law; using Law";
        QTest::newRow("other word under HolidayRules") << "HolidayRules"
                                                       << "Lawful" << rules.arg("Lawful");
        QTest::newRow("empty HolidayRules") << "HolidayRules"
                                            << "" << rules.arg("");
    }
    void unconvertibleTextGivesThatKeysDefault() {
        QFETCH(QString, key);
        QFETCH(QString, text);
        // Good keys are stored next to the bad one. The expected struct then shows that only the
        // bad key falls back to its default, while the others are still read.
        QVERIFY(Store("Color3", "4"));
        QVERIFY(Store("FontName", "IPAGothic"));
        QVERIFY(Store(key, text));
        QFETCH(QString, logged);
        // The message must be announced before the load that logs it; otherwise the failOnWarning
        // set in init() fails the test.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(logged));
        const CalendarSettings settings = Loaded();
        CalendarSettings expected;
        expected.iColor[3] = 4;
        expected.stFontName = "IPAGothic";
        QVERIFY(settings == expected);
    }

    // The blanks are trimmed before conversion, so neither of these texts logs a warning.
    void blanksAroundNumbersAreForgiven() {
        QVERIFY(Store("Color1", " 9 "));
        QVERIFY(Store("JP/ENG1", "True "));
        const CalendarSettings settings = Loaded();
        QCOMPARE(settings.iColor[1], ColorCode{9});
        QCOMPARE(settings.bJapanese[1], true);
    }

    void saveWritesTwelveKeysInTheirTextForms() {
        CalendarSettings settings;
        // iColor[0] and bJapanese[0] are given non-default values. The checks below that Color0
        // and ENG0 are absent therefore prove these entries are never written. Color2 checks that
        // a negative code is saved as written.
        settings.iColor = {3, 11, -2, 9, 12, 10};
        settings.bJapanese = {true, true, false};
        settings.stMemorialTip = "記念日";
        SettingsStore store(kSettingsApplication);
        QVERIFY(SaveSettings(store, settings));

        QFile file(FilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // In the file the key JP/ENG1 appears as JP\ENG1. The reads below still find it by the
        // slash form.
        for (const char* line :
             {"[Config]", "FontName=Comic Sans MS", "Color1=11", "Color2=-2", "Color3=9",
              "Color4=12", "Color5=10", "JP\\ENG1=True", "JP\\ENG2=False",
              "Memorial=", "MemorialDayColor=13", "MemorialTip=", "HolidayRules=Law"}) {
            // Only containment is checked, so the lines may come in any order. The failure message
            // shows the missing line followed by the whole file.
            QVERIFY2(text.contains(QString::fromUtf8(line)), qPrintable(line + ("\n" + text)));
        }
        QVERIFY2(!text.contains("Color0") && !text.contains("ENG0"), qPrintable(text));
        QVERIFY2(!text.contains("WindowPos"), qPrintable(text));
        for (const char* key :
             {"FontName", "Color1", "Color2", "Color3", "Color4", "Color5", "JP/ENG1", "JP/ENG2",
              "Memorial", "MemorialDayColor", "MemorialTip", "HolidayRules"}) {
            // The read uses the store that saved, and all twelve keys must be present, including
            // ones whose value is empty, such as Memorial and MemorialTip.
            QVERIFY2(store.Read(kConfigSection, key).has_value(), key);
        }
    }

    void saveThenLoadGivesTheSameSettings() {
        CalendarSettings settings;
        // The font name contains a comma and quotes, and the tip below has outer blanks, a
        // semicolon and a hash. These are characters an ini file could split or strip, and the
        // values must come back unchanged.
        settings.stFontName = "Noto Sans CJK JP, \"Bold\"";
        // -32768 and 32767 are the extremes of the 16-bit range. Both survive the save and load.
        settings.iColor = {0, -32768, 32767, 0, 15, 7};
        settings.bJapanese = {false, true, true};
        settings.stMemorial = "1999/12/24";
        settings.iMemorialColor = 8;
        settings.stMemorialTip = "  イブ ; #1  ";
        settings.holidayRules = HolidayRules::Table;
        {
            SettingsStore store(kSettingsApplication);
            QVERIFY(SaveSettings(store, settings));
        }
        QVERIFY(Loaded() == settings);
        // A second save of other values replaces every key.
        {
            SettingsStore store(kSettingsApplication);
            QVERIFY(SaveSettings(store, CalendarSettings{}));
        }
        QVERIFY(Loaded() == CalendarSettings{});
    }

    void failedWriteIsReported() {
        // The store's folder cannot be made: a file is in its place.
        const QString folder = home_.ConfigHome() + "/" + kSettingsApplication;
        // A folder left by earlier tests is removed first, so the plain file can take its name.
        QDir(folder).removeRecursively();
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // One line for each of the twelve keys, none of them lost silently.
        for (const char* key :
             {"FontName", "Color1", "Color2", "Color3", "Color4", "Color5", "JP/ENG1", "JP/ENG2",
              "Memorial", "MemorialDayColor", "MemorialTip", "HolidayRules"}) {
            // Twelve messages are announced, one per key, each naming the key and the file. An
            // unannounced extra line, or a missing one, fails the test.
            QTest::ignoreMessage(
                QtWarningMsg, qPrintable(QStringLiteral("could not write setting Config/%1 to %2")
                                             .arg(key, FilePath())));
        }
        bool saved = true;
        {
            SettingsStore store(kSettingsApplication);
            saved = SaveSettings(store, CalendarSettings{});
        }
        // The blocker is removed before QVERIFY, because a failing QVERIFY returns at once. init()
        // removes only the settings file, so a leftover blocker would break every later test.
        QFile::remove(folder);
        QVERIFY(!saved);
    }
};

// Runs under a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestCalendarSettings)
#include "tst_calendar_settings.moc"
