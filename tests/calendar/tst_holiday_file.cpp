/*
 * Tests ParseHolidayFile, which turns raw holiday-file bytes into month, day and name records. It
 * also returns two counts: records skipped for lying outside the table, and items left over at the
 * end. Items run as one comma-separated stream across lines and are taken three at a time, so one
 * stray item shifts every later record. RecordsText flattens the records so each data row can
 * state its expectation as one readable string. The encodings rows check how names are decoded,
 * and manyRecords checks the count and order over a long file.
 */
#include "holiday_file.h"

#include <QStringList>
#include <QTest>

namespace {

// Records as "month/day name" joined by " | ".
QString RecordsText(const std::vector<HolidayRecord>& records) {
    // No records give an empty string, which is what the empty-file row expects.
    QStringList texts;
    for (const HolidayRecord& record : records) {
        texts << QStringLiteral("%1/%2 %3").arg(record.month).arg(record.day).arg(record.name);
    }
    return texts.join(QStringLiteral(" | "));
}

} // namespace

class TestHolidayFile : public QObject {
    Q_OBJECT

private slots:
    void records_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("records");
        // skipped counts records outside the table. leftOver counts items after the last complete
        // record.
        QTest::addColumn<int>("skipped");
        QTest::addColumn<int>("leftOver");

        QTest::newRow("empty file") << QByteArray() << "" << 0 << 0;
        QTest::newRow("one record") << QByteArray("1,1,元日\n") << "1/1 元日" << 0 << 0;
        QTest::newRow("no final line end")
            << QByteArray("3,21,春分の日") << "3/21 春分の日" << 0 << 0;
        QTest::newRow("CR LF and CR line ends")
            << QByteArray("1,1,a\r\n2,2,b\r3,3,c\r\n") << "1/1 a | 2/2 b | 3/3 c" << 0 << 0;
        // A line end separates items just as a comma does, so "1\n1\na" is one record.
        QTest::newRow("items as one stream across lines")
            << QByteArray("1\n1\na\n2,2\nb") << "1/1 a | 2/2 b" << 0 << 0;
        QTest::newRow("blank lines give no item")
            << QByteArray("\n1,1,a\n\n  \n\t\n2,2,b\n\n") << "1/1 a | 2/2 b" << 0 << 0;
        QTest::newRow("quoted name with commas") << QByteArray("5,3,\"憲法記念日, 祝日\"\n5,4,x")
                                                 << "5/3 憲法記念日, 祝日 | 5/4 x" << 0 << 0;
        QTest::newRow("quoted numbers") << QByteArray("\"5\",\"3\",\"a\"") << "5/3 a" << 0 << 0;
        // After the closing quote, the rest of the item up to the comma is dropped. "a" then
        // becomes a's name, and 5,4,c still forms the next record.
        QTest::newRow("text after the closing quote is dropped")
            << QByteArray("5,3,\"a\"b,5,4,c") << "5/3 a | 5/4 c" << 0 << 0;
        QTest::newRow("unclosed quote ends at the line end")
            << QByteArray("5,3,\"a,b\n5,4,c") << "5/3 a,b | 5/4 c" << 0 << 0;
        QTest::newRow("quote inside an unquoted item is kept")
            << QByteArray("5,3,a\"b\"") << "5/3 a\"b\"" << 0 << 0;
        QTest::newRow("blanks around items are dropped")
            << QByteArray("  5 ,\t3 , Golden Week  \n") << "5/3 Golden Week" << 0 << 0;
        QTest::newRow("blanks kept inside quotes")
            << QByteArray("5,3,\" a \"") << "5/3  a " << 0 << 0;
        // Empty items count as 0 for numbers and as an empty name. This gives month 1, day 0 and
        // an empty name, so the text ends in a blank.
        QTest::newRow("empty items between commas") << QByteArray("1,,\n") << "1/0 " << 0 << 0;
        // The items are 1, 1, a, an empty item, 2 and 2. The empty item becomes month 0, so the
        // second record is 0/2 with the name "2".
        QTest::newRow("trailing comma starts a new item")
            << QByteArray("1,1,a,\n2,2") << "1/1 a | 0/2 2" << 0 << 0;
        // The items are 1, 1, a, extra, 2, 2, b. "extra" becomes month 0 of the second record, and
        // b is left over.
        QTest::newRow("a line of four items shifts the rest")
            << QByteArray("1,1,a,extra\n2,2,b\n") << "1/1 a | 0/2 2" << 0 << 1;
        // Month 0 lies inside the accepted 0 to 12 range, so this record is kept, not skipped.
        QTest::newRow("not a number counts as 0")
            << QByteArray("x,5,name\n1,1,a") << "0/5 name | 1/1 a" << 0 << 0;
        QTest::newRow("number at the start of an item")
            << QByteArray("12th,3rd,a") << "12/3 a" << 0 << 0;
        // 2.5 becomes 2, 3.5 becomes 4, 0.5 becomes 0 and 1.5 becomes 2. 4.51 rounds up to 5 and
        // 4.49 down to 4.
        QTest::newRow("halves round to even")
            << QByteArray("2.5,3.5,a\n0.5,1.5,b\n4.51,4.49,c") << "2/4 a | 0/2 b | 5/4 c" << 0 << 0;
        // +3 gives 3 and -0.4 gives 0. .6 rounds to 1 and "5." reads as 5.
        QTest::newRow("signs and bare fractions")
            << QByteArray("+3,-0.4,a\n.6,5.,b") << "3/0 a | 1/5 b" << 0 << 0;
        // Four hundred zeros after the point do not overflow. The value simply rounds to 0.
        QTest::newRow("tiny fraction is 0") << QByteArray("0.") + QByteArray(400, '0') + "1,1,a"
                                            << "0/1 a" << 0 << 0;
        QTest::newRow("same day twice, both kept in order")
            << QByteArray("1,1,first\n1,1,second") << "1/1 first | 1/1 second" << 0 << 0;
        // Records the table cannot hold are skipped; the rest of the file still counts.
        QTest::newRow("month 13 skipped") << QByteArray("13,1,a\n1,1,b") << "1/1 b" << 1 << 0;
        QTest::newRow("day 32 skipped") << QByteArray("1,32,a\n1,31,b") << "1/31 b" << 1 << 0;
        QTest::newRow("negative month skipped")
            << QByteArray("-1,1,a\n12,31,b") << "12/31 b" << 1 << 0;
        // Both halves round to even: 12.5 gives 12, which is kept, while 31.5 gives 32, which is
        // past the last day and skipped.
        QTest::newRow("12.5 rounds to 12, 31.5 to 32")
            << QByteArray("12.5,1,a\n1,31.5,b") << "12/1 a" << 1 << 0;
        // 40000 is above 32767, and the long day exceeds any 16-bit value, so both records are
        // skipped. That gives a count of 2, while 2,2,c still parses.
        QTest::newRow("beyond 16 bits skipped")
            << QByteArray("40000,1,a\n1,99999999999999999999999,b\n2,2,c") << "2/2 c" << 2 << 0;
        QTest::newRow("file ends inside a record: one item")
            << QByteArray("1,1,a\n2") << "1/1 a" << 0 << 1;
        QTest::newRow("file ends inside a record: two items")
            << QByteArray("1,1,a\n2,2\n") << "1/1 a" << 0 << 2;
        // The explicit length of 13 keeps the zero byte and everything after it. The plain literal
        // would stop at the zero.
        QTest::newRow("zero byte is an ordinary character")
            << QByteArray("1,1,a\0b\n2,2,c", 13) << QString("1/1 a") + QChar(0) + "b | 2/2 c" << 0
            << 0;
    }
    void records() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, records);
        QFETCH(int, skipped);
        QFETCH(int, leftOver);
        const HolidayFileContent content = ParseHolidayFile(bytes);
        QCOMPARE(RecordsText(content.records), records);
        QCOMPARE(content.skippedOutsideTable, skipped);
        QCOMPARE(content.itemsLeftOver, leftOver);
    }

    // The same record in each encoding a holiday file comes in.
    void encodings_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        // The trailing backslash checks that a lone 0x5C comes out as a backslash in every
        // encoding.
        const QString name = QStringLiteral("元日～①\\");
        const QByteArray utf8 = name.toUtf8();
        // 元日 8C B3 93 FA, ～ 81 60 (fullwidth tilde in code page 932), ① 87 40 (NEC), \ 5C.
        const QByteArray shiftJis("\x8C\xB3\x93\xFA\x81\x60\x87\x40\x5C");
        QTest::newRow("Shift_JIS") << QByteArray("1,1,") + shiftJis << name;
        // The expected name has no backslash, so the 0x5C trail bytes must stay inside their
        // double-byte characters. They must not end the quoted item.
        QTest::newRow("quoted Shift_JIS with a 0x5C trail byte")
            << QByteArray("1,1,\"\x83\x5C\x83\x74\x83\x67\"") << QStringLiteral("ソフト");
        QTest::newRow("UTF-8") << QByteArray("1,1,") + utf8 << name;
        QTest::newRow("UTF-8 with byte order mark") << QByteArray("\xEF\xBB\xBF"
                                                                  "1,1,") +
                                                           utf8
                                                    << name;
        QByteArray utf16("\xFF\xFE");
        const QString utf16Text = "1,1," + name;
        // utf16() holds two bytes per code unit, hence size() * 2.
        utf16.append(reinterpret_cast<const char*>(utf16Text.utf16()), utf16Text.size() * 2);
        QTest::newRow("UTF-16 with byte order mark, as Notepad saves it") << utf16 << name;
        QTest::newRow("half-width katakana in Shift_JIS")
            << QByteArray("1,1,\xB6\xDE\xDD\xC0\xDE\xDD") << QStringLiteral("ｶﾞﾝﾀﾞﾝ");
        // The 0xFF byte cannot be decoded and becomes U+001A. The record itself is still kept.
        QTest::newRow("undecodable byte replaced, record kept")
            << QByteArray("1,1,\x8C\xB3\xFF") << QStringLiteral("元\x1A");
    }
    void encodings() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        const HolidayFileContent content = ParseHolidayFile(bytes);
        // Exactly one record must result in every encoding. A separator decoded wrongly would
        // change the count or the fields.
        QCOMPARE(content.records.size(), size_t{1});
        QCOMPARE(content.records[0].month, 1);
        QCOMPARE(content.records[0].day, 1);
        QCOMPARE(content.records[0].name, name);
    }

    // The record for i = 999 has month 999 % 12 + 1 = 4 and day 999 % 31 + 1 = 8, matching the
    // check at the end.
    void manyRecords() {
        QByteArray bytes;
        for (int i = 0; i < 1000; ++i) {
            bytes += QByteArray::number(i % 12 + 1) + ',' + QByteArray::number(i % 31 + 1) +
                     ",名前" + QByteArray::number(i) + "\r\n";
        }
        const HolidayFileContent content = ParseHolidayFile(bytes);
        QCOMPARE(content.records.size(), size_t{1000});
        QCOMPARE(content.records[999], (HolidayRecord{4, 8, QStringLiteral("名前999")}));
    }
};

QTEST_GUILESS_MAIN(TestHolidayFile)
#include "tst_holiday_file.moc"
