#pragma once
// What a screen reader says for the month shown and for its days, in the title's notation:
// Japanese ("2026年12月", "2026年12月5日 土曜日") or English ("December 2026",
// "Saturday 5 December 2026"). The year is the Western one, in both. A render builds these for
// every day, so a day's texts are put together from parts made once.
#include <QDate>
#include <QString>
#include <optional>

QString AccessibleMonthName(QDate D, bool japanese);

// A day of the month named by AccessibleMonthName: monthName, the day's number as text and its
// weekday, 1 = Sunday ... 7 = Saturday.
QString AccessibleDayName(const QString& monthName, const QString& dayNumber, int weekday,
                          bool japanese);

// What a day is beyond its date.
struct DayKinds {
    bool today = false;
    std::optional<QString> holidayName; // a holiday, named or not
    std::optional<QString> memorialTip; // the memorial day, with or without a tip
    int weekday = 2;                    // 1 = Sunday ... 7 = Saturday
};

// The kinds of the day, most telling first: today, a holiday with its name, the memorial day
// with its tip, Sunday or Saturday; "今日、祝日（元日）、日曜日" or "today, holiday (元日),
// Sunday". Empty for an ordinary weekday.
QString AccessibleDayDescription(const DayKinds& kinds, bool japanese);
