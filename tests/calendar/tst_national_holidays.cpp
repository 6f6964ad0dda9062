/*
 * Checks NationalHolidaysOf, which lists a year's national holidays as date and name, against an
 * official list embedded as CSV text, against dated rule changes, and for its year range and
 * order. It also checks LawHolidaysOfMonth, which lays one month's law days and the holiday file's
 * records over day numbers. Two helpers turn the embedded list into a date map and look up the
 * name given to one date, and both use "(none)" for a day with no holiday.
 */
#include "month_holidays.h"
#include "national_holidays.h"
#include "official_holidays.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

namespace {

// The official list as date -> name.
QMap<QDate, QString> OfficialList() {
    QMap<QDate, QString> days;
    // The text is read as UTF-16 and split into lines, and empty lines, such as one after a final
    // newline, are dropped before the header row is skipped.
    const QStringList lines =
        QString::fromUtf16(kOfficialHolidaysCsv).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines.mid(1)) { // after the header
        const QStringList fields = line.split(u',');
        // Each row is "yyyy/M/d,name". A repeated date overwrites the earlier row, and dates that
        // fail to parse all share the invalid QDate key, so either case loses an entry that the
        // size check in the test would notice.
        days.insert(QDate::fromString(fields.value(0), u"yyyy/M/d"), fields.value(1));
    }
    return days;
}

// The name the function gives the date, or "(none)".
QString NameOn(QDate date) {
    // Linear search over the whole year's list, computed again on each call.
    for (const NationalHoliday& holiday : NationalHolidaysOf(date.year())) {
        if (holiday.date == date) {
            return holiday.name;
        }
    }
    return QStringLiteral("(none)");
}

} // namespace

class TestNationalHolidays : public QObject {
    Q_OBJECT

private slots:
    // Any warning message matches ".", so a warning logged during any test function fails that
    // function.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("."))); }

    // Every day of every year of the Cabinet Office's list, the days off and the days between.
    void everyDayAsTheOfficialList_data() {
        QTest::addColumn<int>("year");
        // One data row per year, so a failure names its year.
        for (int year = 1955; year <= 2027; ++year) {
            QTest::addRow("%d", year) << year;
        }
    }
    void everyDayAsTheOfficialList() {
        QFETCH(int, year);
        // Being static, the list is parsed once and shared by all 73 year rows.
        static const QMap<QDate, QString> official = OfficialList();
        QCOMPARE(official.size(), 1067); // every row read, no date lost
        QMap<QDate, QString> found;
        for (const NationalHoliday& holiday : NationalHolidaysOf(year)) {
            found.insert(holiday.date, holiday.name);
        }
        QStringList differences;
        // Every day of the year is compared, including days that are holidays on neither side, so
        // an extra holiday shows up as well as a missing one. All differences are gathered and
        // printed together rather than stopping at the first.
        for (QDate day(year, 1, 1); day.year() == year; day = day.addDays(1)) {
            const QString expected = official.value(day, QStringLiteral("(none)"));
            const QString actual = found.value(day, QStringLiteral("(none)"));
            if (actual != expected) {
                differences << QStringLiteral("%1: expected %2, found %3")
                                   .arg(day.toString(Qt::ISODate), expected, actual);
            }
        }
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u'\n')));
    }

    // The rules at the points where they changed, and the years before the list.
    void rulesWhereTheyChanged_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("name");
        const QString none = QStringLiteral("(none)");
        // In these rows this name marks both substitute days and days between two holidays.
        const QString dayOff = QStringLiteral("休日");
        QTest::newRow("law in force from 20 July 1948: no New Year's Day")
            << QDate(1948, 1, 1) << none;
        QTest::newRow("1948's equinox day") << QDate(1948, 9, 23) << "秋分の日";
        QTest::newRow("no substitute before 12 April 1973: Sunday 11 February")
            << QDate(1973, 2, 12) << none;
        QTest::newRow("first substitute: Monday 30 April 1973") << QDate(1973, 4, 30) << dayOff;
        QTest::newRow("a Sunday between two holidays stays a Sunday: 4 May 1986")
            << QDate(1986, 5, 4) << none;
        QTest::newRow("first day between two holidays: 4 May 1988") << QDate(1988, 5, 4) << dayOff;
        QTest::newRow("before 2007 only the Monday: Wednesday 6 May 1998")
            << QDate(1998, 5, 6) << none;
        QTest::newRow("2007 rule: Sunday 3 May 2009 gives Wednesday the 6th")
            << QDate(2009, 5, 6) << dayOff;
        QTest::newRow("between 敬老の日 and 秋分の日: 22 September 2009")
            << QDate(2009, 9, 22) << dayOff;
        QTest::newRow("2019: Saturday 27 April") << QDate(2019, 4, 27) << none;
        QTest::newRow("2019: 29 April") << QDate(2019, 4, 29) << "昭和の日";
        QTest::newRow("2019: 30 April, between two holidays") << QDate(2019, 4, 30) << dayOff;
        QTest::newRow("2019: 1 May, the accession") << QDate(2019, 5, 1) << "休日（祝日扱い）";
        QTest::newRow("2019: 2 May, between two holidays") << QDate(2019, 5, 2) << dayOff;
        QTest::newRow("2019: 3 May") << QDate(2019, 5, 3) << "憲法記念日";
        QTest::newRow("2019: 4 May") << QDate(2019, 5, 4) << "みどりの日";
        QTest::newRow("2019: Sunday 5 May") << QDate(2019, 5, 5) << "こどもの日";
        QTest::newRow("2019: 6 May, substitute") << QDate(2019, 5, 6) << dayOff;
        QTest::newRow("2019: Tuesday 7 May") << QDate(2019, 5, 7) << none;
        QTest::newRow("2019: no emperor's birthday") << QDate(2019, 12, 23) << none;
        QTest::newRow("2020: 海の日 moved") << QDate(2020, 7, 23) << "海の日";
        QTest::newRow("2020: スポーツの日 moved") << QDate(2020, 7, 24) << "スポーツの日";
        QTest::newRow("2020: 山の日 moved") << QDate(2020, 8, 10) << "山の日";
        QTest::newRow("2020: third Monday of July free") << QDate(2020, 7, 20) << none;
        QTest::newRow("2020: 11 August free") << QDate(2020, 8, 11) << none;
        QTest::newRow("2020: second Monday of October free") << QDate(2020, 10, 12) << none;
        QTest::newRow("2021: 海の日 moved") << QDate(2021, 7, 22) << "海の日";
        QTest::newRow("2021: スポーツの日 moved") << QDate(2021, 7, 23) << "スポーツの日";
        QTest::newRow("2021: 山の日 moved to a Sunday") << QDate(2021, 8, 8) << "山の日";
        QTest::newRow("2021: its substitute") << QDate(2021, 8, 9) << dayOff;
        QTest::newRow("2021: second Monday of October free") << QDate(2021, 10, 11) << none;
    }
    void rulesWhereTheyChanged() {
        QFETCH(QDate, date);
        QFETCH(QString, name);
        QCOMPARE(NameOn(date), name);
    }

    // Before the law and after the formula's range there is nothing to compute.
    void yearsOutsideTheLawHaveNone() {
        // These checks pin the computed range at 1948 to 2150: the years on either side, and year
        // 0, give empty lists.
        QVERIFY(NationalHolidaysOf(1947).empty());
        QVERIFY(NationalHolidaysOf(2151).empty());
        QVERIFY(NationalHolidaysOf(0).empty());
        const std::vector<NationalHoliday> first = NationalHolidaysOf(1948);
        // 1948 has only three holidays, and the last of them is 23 November.
        QCOMPARE(first.size(), size_t{3});
        QCOMPARE(first.back(), (NationalHoliday{QDate(1948, 11, 23), "勤労感謝の日"}));
        QCOMPARE(NationalHolidaysOf(2150).front(), (NationalHoliday{QDate(2150, 1, 1), "元日"}));
    }

    // Every year computed: dates of that year, each once, in order.
    void everyYearInDateOrder() {
        for (int year = kFirstLawYear; year <= kLastLawYear; ++year) {
            // Starting from 31 December of the year before means the first date must lie in the
            // year. The strict comparison then rejects both duplicate and out-of-order dates.
            QDate previous(year - 1, 12, 31);
            for (const NationalHoliday& holiday : NationalHolidaysOf(year)) {
                QVERIFY2(holiday.date.year() == year && holiday.date > previous,
                         qPrintable(holiday.date.toString(Qt::ISODate)));
                previous = holiday.date;
            }
        }
    }

    // A month under the law: the law's days with their names, the file's own days added where
    // the law leaves the day free, a later record's name over an earlier one's.
    void fileRecordsJoinTheMonth() {
        // Worked through February 2027: the 11th keeps the law's name over 上書き, and of the two
        // 14th records the later name stays. The 20th becomes a holiday with an empty name. The
        // 29th, the January record, and the zero and thirty-second days are all dropped.
        const std::vector<HolidayRecord> records{
            {2, 11, "上書き"}, {2, 14, "バレンタイン"}, {2, 14, "後の名前"},
            {2, 20, ""},       {2, 29, "閏日"},         {1, 14, "別の月"},
            {2, 0, "零"},      {0, 2, "零月"},          {2, 32, "三十二日"},
        };
        const MonthHolidays holidays =
            LawHolidaysOfMonth(2027, 2, NationalHolidaysOf(2027), records);
        QStringList shown;
        // isHoliday and names are indexed by the day of the month itself, so the printed index is
        // the day number.
        for (size_t day = 0; day < holidays.isHoliday.size(); ++day) {
            if (holidays.isHoliday[day]) {
                shown << QStringLiteral("%1 %2").arg(day).arg(holidays.names[day]);
            }
        }
        QCOMPARE(shown.join(u'|'), "11 建国記念の日|14 後の名前|20 |23 天皇誕生日");
        // A leap year has the 29th; the record is its own again.
        QVERIFY(LawHolidaysOfMonth(2028, 2, NationalHolidaysOf(2028), records).isHoliday[29]);
    }
};

QTEST_GUILESS_MAIN(TestNationalHolidays)
#include "tst_national_holidays.moc"
