#pragma once
// One month as the calendar window shows it: the title, seven weekday headers (Sunday first)
// and 42 day cells, six rows of seven.
#include "calendar_settings.h"
#include "color_code.h"
#include "holiday_table.h"
#include "month_holidays.h"

#include <QDate>
#include <QString>
#include <array>

struct GridLabel {
    QString caption;
    ColorCode color = 0;
    friend bool operator==(const GridLabel&, const GridLabel&) = default;
};

// An outside cell (no day of the month falls there) has an empty caption, colour 0, no tooltip,
// no bold and no accessible texts, so nothing of an earlier month lingers over it.
struct DayCell {
    bool outside = true;
    int day = 0;
    QString caption;
    ColorCode color = 0;
    QString tooltip;
    bool bold = false;
    // For screen readers, in the title's notation: the date with its weekday, and what the day
    // is (today, a holiday, the memorial day, Sunday or Saturday).
    QString accessibleName;
    QString accessibleDescription;
    friend bool operator==(const DayCell&, const DayCell&) = default;
};

inline constexpr int kTitlePointSize = 16;
inline constexpr int kHeaderPointSize = 12;
inline constexpr int kDayPointSize = 16;

struct MonthGrid {
    GridLabel title;
    // The month for screen readers, in the title's notation: "2026年12月", "December 2026".
    QString accessibleName;
    std::array<GridLabel, 7> headers;
    // days[i] is Label1(7 + i): row i / 7, column i % 7 (0 = Sunday).
    std::array<DayCell, 42> days;
    // The face of every label, at kTitlePointSize, kHeaderPointSize or kDayPointSize.
    QString fontName;
    friend bool operator==(const MonthGrid&, const MonthGrid&) = default;
};

// The weekday headers, Sunday first: one Japanese character each ("日") or three English
// letters ("Sun").
const std::array<QString, 7>& WeekdayHeaderCaptions(bool japanese);

// The month of D. With markToday, D is today and its cell is bold in today's colour. A holiday
// on a Sunday flags the next day of the table as its substitute (nothing after a Sunday the
// 31st); that is the only change to holidays. An invalid D gives a grid of outside cells.
MonthGrid ComputeMonthGrid(QDate D, bool markToday, const CalendarSettings& settings,
                           HolidayTable& holidays);

// The same month with the holidays of D's month and year as given ("Law" rules): each one takes
// the holiday colour and its name, on a Sunday too, and nothing is marked beyond them.
MonthGrid ComputeMonthGrid(QDate D, bool markToday, const CalendarSettings& settings,
                           const MonthHolidays& holidays);
