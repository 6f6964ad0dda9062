/*
 * Tests the text form of the settings on its own, through ParseIniText, IniText and IsIniText.
 * Each row of saveKeepsWhatWasRead parses some written bytes, checks one key's value, saves the
 * result and requires the saved bytes to pass IsIniText and to parse back to an equal IniSettings.
 * plainKeysStayPlain pins the exact output for ordinary keys. whatCountsAsText lists which byte
 * strings IsIniText accepts.
 */
#include "ini_text.h"

#include <QTest>

// The text form of the settings file on its own: what a person may write by hand is read, and a
// save writes what reads back as the same keys and values. The rows are what fuzzing found.
class TestIniText : public QObject {
    Q_OBJECT

private slots:
    void saveKeepsWhatWasRead_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // In a bare key a backslash reads as the "/" between levels, so "x\\;y" becomes key
        // "x/;y". The saved form must still read back as that key.
        QTest::newRow("backslash then semicolon in a key, not a comment once saved")
            << QByteArray("x\\;y=1") << "x/;y"
            << "1";
        QTest::newRow("key naming the General section") << QByteArray("General\\x=1") << "General/x"
                                                        << "1";
        QTest::newRow("key ending in a backslash") << QByteArray("x\\=1") << "x/"
                                                   << "1";
        QTest::newRow("key starting with a backslash") << QByteArray("\\x=1") << "/x"
                                                       << "1";
        // The unquoted key "[a" with the quoted value "b]" must be saved in a form that reads back
        // as a key line, not as a section header.
        QTest::newRow("key and value that would write out as a section line")
            << QByteArray("[a=\"b]\"") << "[a"
            << "b]";
        QTest::newRow("lone surrogate escape")
            << QByteArray("v=\"\\xd800\"") << "v" << QString(QChar(0xd800));
        QTest::newRow("surrogate pair from escapes")
            << QByteArray("v=\"\\xd83d\\xde00\"") << "v" << QString::fromUtf8("😀");
        QTest::newRow("section holding = and /") << QByteArray("[a/b=c]\nk=1") << "a/b=c/k"
                                                 << "1";
        QTest::newRow("backslash in a section") << QByteArray("[a\\b]\nk=1") << "a\\b/k"
                                                << "1";
        QTest::newRow("control character in a key")
            << QByteArray("[Config]\nk\x01=1") << "Config/k\x01"
            << "1";
        // Inside quotes, "\\\\" gives one backslash and "\\x003d" gives "=", and the backslash is
        // kept rather than turned into "/" as in a bare key.
        QTest::newRow("quoted key keeps its backslash and =")
            << QByteArray("[Config]\n\"x\\\\y\\x003d\"=1") << "Config/x\\y="
            << "1";
        QTest::newRow("the real keys") << QByteArray("[Config]\nJP\\ENG1=True") << "Config/JP/ENG1"
                                       << "True";
    }
    void saveKeepsWhatWasRead() {
        QFETCH(QByteArray, file);
        QFETCH(QString, key);
        QFETCH(QString, value);
        // The round trip compares whole IniSettings, not only the checked key, so a save that
        // drops or alters any other key also fails.
        const IniSettings read = ParseIniText(file);
        QCOMPARE(read.value(key), QVariant(value));
        const QByteArray saved = IniText(read);
        QCOMPARE(ParseIniText(saved), read);
        // On failure, the saved bytes are printed as the message.
        QVERIFY2(IsIniText(saved), saved.constData());
    }

    // The common keys are written as a person would write them, not quoted.
    void plainKeysStayPlain() {
        // The expected text shows the layout. The first level of a key becomes the section, and
        // any further "/" is written as a backslash. Keys are sorted within a section (Color1
        // before JP\ENG1, though given after). A blank line separates sections, and the text ends
        // with a newline.
        const QByteArray saved =
            IniText({{"Config/JP/ENG1", "True"}, {"Config/Color1", "11"}, {"WindowPos/Left", "1"}});
        QCOMPARE(saved, "[Config]\nColor1=11\nJP\\ENG1=True\n\n[WindowPos]\nLeft=1\n");
    }

    void whatCountsAsText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("text");
        // No bytes at all count as text.
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("saved file with tabs and CRLF")
            << QByteArray("[Config]\r\nMemorialTip=a\tb\r\n") << true;
        QTest::newRow("byte order mark and Japanese")
            << QByteArray("\xEF\xBB\xBF[Config]\nMemorialTip=誕生日\n") << true;
        // The explicit length 22 (9 + 9 + 4 bytes) keeps the NUL and what follows it; without it
        // the constructor would stop at the NUL.
        QTest::newRow("NUL byte") << QByteArray("[Config]\nFontName=a\0b\n", 22) << false;
        QTest::newRow("escape character") << QByteArray("a=\x1b[0m") << false;
        QTest::newRow("Shift_JIS, not UTF-8") << QByteArray("a=\x8C\xB3\x93\xFA") << false;
        // Surrogate escapes inside quotes are read (rows above), but a surrogate encoded directly
        // as UTF-8 bytes is refused.
        QTest::newRow("encoded surrogate") << QByteArray("a=\xED\xA0\x80") << false;
    }
    void whatCountsAsText() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, text);
        QCOMPARE(IsIniText(bytes), text);
    }
};

// QTEST_GUILESS_MAIN gives a main that runs the slots under a QCoreApplication.
QTEST_GUILESS_MAIN(TestIniText)
#include "tst_ini_text.moc"
