#pragma once
// Date texts in the calendar's patterns and the calendar arithmetic it needs, on QDate
// (proleptic Gregorian) with ICU's Japanese calendar for the era.
#include <QDate>
#include <QString>
#include <optional>

// The patterns the calendar shows and compares:
//   "ggge年"   era name and era year, 平成11年 (the first year of an era is 1, never 元)
//   "m月"      month without leading zero, then 月
//   "m"        month without leading zero
//   "yyyy"     year in four digits
//   "mmmm"     English month name, February
//   "aaa"      one-character Japanese weekday, 火
//   "ddd"      three-letter English weekday, Tue
//   "yyyymmdd" 19990209
// Any other pattern gives an empty text.
QString FormatDate(QDate date, QStringView pattern);

// The Japanese era name and era year in force on the date ("平成", 11). Dates before the first
// era ICU knows (大化, 645) have no era: the name is "西暦" and the year the Gregorian one.
struct JapaneseEraYear {
    QString eraName;
    int eraYear = 0;
};
JapaneseEraYear JapaneseEraOf(QDate date);

// Weekday counted 1 = Sunday ... 7 = Saturday.
int WeekdaySundayFirst(QDate date);

// The date moved by whole calendar months, the day cut back to the target month's last day;
// nothing when the result leaves years 1 to 9999.
std::optional<QDate> AddMonthsInRange(QDate date, qint64 months);

// The years the calendar can show.
inline constexpr int kFirstShownYear = 1;
inline constexpr int kLastShownYear = 9999;
