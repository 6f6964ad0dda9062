/*
 * Turns QDate values into the calendar's fixed date texts and moves dates by whole months.
 * FormatDate matches the pattern against each known text in turn and builds the result from QDate
 * fields, fixed name tables, or the Japanese era. The era comes from an ICU reader built once per
 * thread, which gives the Gregorian year under 西暦 when ICU setup or lookup fails. AddMonthsInRange
 * counts months from year zero, so carrying across years needs no special case.
 */
#include "date_text.h"

#include <algorithm>
#include <array>
#include <memory>
#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

namespace {

// Julian day number of 1970-01-01, subtracted so ICU receives milliseconds since the Unix epoch.
constexpr qint64 kUnixEpochJulianDay = 2440588;
constexpr double kMillisPerDay = 86400000.0;

// ICU's Japanese calendar and an era-name formatter, built once per thread.
class JapaneseEraReader {
public:
    JapaneseEraReader() {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale locale("ja_JP@calendar=japanese");
        calendar_.reset(
            icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), locale, status));
        // Proleptic Gregorian, like QDate: no switch to the Julian calendar before 1582.
        if (auto* gregorian = dynamic_cast<icu::GregorianCalendar*>(calendar_.get())) {
            gregorian->setGregorianChange(-1e300, status);
        }
        formatter_ =
            std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString(u"GGGG"), locale, status);
        // Any failed step, the era formatter included, leaves ok_ false, so Read never uses a
        // half-built calendar.
        ok_ = U_SUCCESS(status) && calendar_ && formatter_;
    }

    JapaneseEraYear Read(QDate date) {
        if (!ok_) {
            return {QStringLiteral("西暦"), date.year()};
        }
        UErrorCode status = U_ZERO_ERROR;
        // Example: 2000-01-01 is Julian day 2451545, 10957 days past the epoch, so 946684800000 ms
        // at midnight GMT.
        const double millis =
            static_cast<double>(date.toJulianDay() - kUnixEpochJulianDay) * kMillisPerDay;
        calendar_->setTime(millis, status);
        const int32_t eraYear = calendar_->get(UCAL_YEAR, status);
        icu::UnicodeString eraName;
        icu::FieldPosition position;
        formatter_->format(*calendar_, eraName, position);
        // status collects failures from setTime and get; an era year below 1 also falls back to
        // the Gregorian year.
        if (U_FAILURE(status) || eraYear < 1) {
            return {QStringLiteral("西暦"), date.year()};
        }
        // UnicodeString holds UTF-16, so its buffer maps straight onto QChar.
        return {QString(reinterpret_cast<const QChar*>(eraName.getBuffer()), eraName.length()),
                eraYear};
    }

private:
    std::unique_ptr<icu::Calendar> calendar_;
    std::unique_ptr<icu::SimpleDateFormat> formatter_;
    bool ok_ = false;
};

constexpr std::array<const char16_t*, 7> kJapaneseWeekdays = {u"日", u"月", u"火", u"水",
                                                              u"木", u"金", u"土"};
constexpr std::array<const char*, 7> kEnglishWeekdays = {"Sun", "Mon", "Tue", "Wed",
                                                         "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> kEnglishMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

QString FourDigitYear(int year) {
    return QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
}

} // namespace

JapaneseEraYear JapaneseEraOf(QDate date) {
    // Each thread gets its own reader, so no two threads share the calendar that setTime changes.
    thread_local JapaneseEraReader reader;
    return reader.Read(date);
}

int WeekdaySundayFirst(QDate date) {
    // QDate counts Monday 1 to Sunday 7; modulo 7 makes Sunday 0, so Sunday becomes 1 and
    // Tuesday's 2 becomes 3.
    return date.dayOfWeek() % 7 + 1;
}

QString FormatDate(QDate date, QStringView pattern) {
    if (!date.isValid()) {
        return {};
    }
    if (pattern == u"ggge年") {
        const JapaneseEraYear era = JapaneseEraOf(date);
        return era.eraName + QString::number(era.eraYear) + u'年';
    }
    if (pattern == u"m月") {
        return QString::number(date.month()) + u'月';
    }
    if (pattern == u"m") {
        return QString::number(date.month());
    }
    if (pattern == u"yyyy") {
        return FourDigitYear(date.year());
    }
    if (pattern == u"mmmm") {
        return QString::fromLatin1(kEnglishMonths[static_cast<size_t>(date.month() - 1)]);
    }
    if (pattern == u"aaa") {
        return QString::fromUtf16(
            kJapaneseWeekdays[static_cast<size_t>(WeekdaySundayFirst(date) - 1)]);
    }
    if (pattern == u"ddd") {
        return QString::fromLatin1(
            kEnglishWeekdays[static_cast<size_t>(WeekdaySundayFirst(date) - 1)]);
    }
    if (pattern == u"yyyymmdd") {
        // Example: 1999-02-09 gives "1999", then "02" and "09", i.e. 19990209.
        return FourDigitYear(date.year()) + QStringLiteral("%1%2")
                                                .arg(date.month(), 2, 10, QLatin1Char('0'))
                                                .arg(date.day(), 2, 10, QLatin1Char('0'));
    }
    return {};
}

std::optional<QDate> AddMonthsInRange(QDate date, qint64 months) {
    if (!date.isValid()) {
        return std::nullopt;
    }
    // Far beyond the shown years either way; checked first so the sum below cannot overflow.
    constexpr qint64 kMonthLimit = qint64{12} * 20000;
    if (months > kMonthLimit || months < -kMonthLimit) {
        return std::nullopt;
    }
    const qint64 monthIndex = qint64{date.year()} * 12 + (date.month() - 1) + months;
    // A negative index becomes -1 so it fails the range check; plain division truncates toward
    // zero and would give year 0.
    const qint64 year = monthIndex >= 0 ? monthIndex / 12 : -1;
    if (year < kFirstShownYear || year > kLastShownYear) {
        return std::nullopt;
    }
    // Example: 2000-01-31 plus 1 month gives index 24001, year 2000, month 2; February 2000 has 29
    // days, so the day becomes 29.
    const int month = static_cast<int>(monthIndex % 12) + 1;
    const int lastDay = QDate(static_cast<int>(year), month, 1).daysInMonth();
    return QDate(static_cast<int>(year), month, std::min(date.day(), lastDay));
}
