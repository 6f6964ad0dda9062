/*
 * Builds the model of one month. FillGrid sets the title, the headers and each of the 42 cells
 * from the settings and D. A holiday step passed in by one of the two ComputeMonthGrid overloads
 * decides each holiday's colour and name; the table-based step also marks substitute days in the
 * table as the pass goes. Within a cell, later steps override earlier ones: weekday colour, then
 * holiday, then memorial day, then today.
 */
#include "month_grid.h"

#include "accessible_text.h"
#include "date_text.h"
#include "memorial_rule.h"

#include <optional>

namespace {

constexpr int kColumns = 7;
constexpr int kSunday = 0;
constexpr int kSaturday = 6;

// Captions "1" ... "31" built once: a render then only shares them.
const QString& DayCaption(int day) {
    // Entry 0 stays empty; only days 1..31 are asked for.
    static const std::array<QString, 32> captions = [] {
        std::array<QString, 32> texts;
        for (int d = 1; d < 32; ++d) {
            texts[static_cast<size_t>(d)] = QString::number(d);
        }
        return texts;
    }();
    return captions[static_cast<size_t>(day)];
}

} // namespace

// Built once; any week will do, and 2 January 2000 is a Sunday.
const std::array<QString, 7>& WeekdayHeaderCaptions(bool japanese) {
    // Column c is dated 2 + c January 2000, which runs Sunday through Saturday in the grid's
    // column order.
    static const auto build = [](QStringView pattern) {
        std::array<QString, kColumns> texts;
        for (int column = 0; column < kColumns; ++column) {
            texts[static_cast<size_t>(column)] = FormatDate(QDate(2000, 1, 2 + column), pattern);
        }
        return texts;
    };
    static const std::array<QString, kColumns> japaneseCaptions = build(u"aaa");
    static const std::array<QString, kColumns> englishCaptions = build(u"ddd");
    return japanese ? japaneseCaptions : englishCaptions;
}

namespace {

QString TitleText(QDate D, bool japanese) {
    if (japanese) {
        return FormatDate(D, u"ggge年") + QStringLiteral("  ") + FormatDate(D, u"m月");
    }
    return FormatDate(D, u"yyyy") + QStringLiteral("  ") + FormatDate(D, u"mmmm");
}

// Sunday shares iColor[4] with holidays.
ColorCode ColumnColor(const CalendarSettings& settings, int column) {
    if (column == kSunday) {
        return settings.iColor[4];
    }
    if (column == kSaturday) {
        return settings.iColor[3];
    }
    return settings.iColor[2];
}

// The grid of D's month; holidayStep(cell, month, day, column) gives a day its holiday colour
// and name, the one step in which the two kinds of holiday rules differ, and returns the
// holiday's name when the day is one.
template <typename HolidayStep>
MonthGrid FillGrid(QDate D, bool markToday, const CalendarSettings& settings,
                   HolidayStep&& holidayStep) {
    MonthGrid grid;
    grid.fontName = settings.stFontName;
    // An invalid D returns with only the font set and every cell left outside.
    if (!D.isValid()) {
        return grid;
    }

    const bool japaneseTitle = settings.bJapanese[1];
    grid.title = {TitleText(D, japaneseTitle), settings.iColor[1]};
    grid.accessibleName = AccessibleMonthName(D, japaneseTitle);
    const std::array<QString, kColumns>& headerCaptions =
        WeekdayHeaderCaptions(settings.bJapanese[2]);
    for (size_t column = 0; column < kColumns; ++column) {
        grid.headers[column] = {headerCaptions[column],
                                ColumnColor(settings, static_cast<int>(column))};
    }

    const std::optional<int> memorialDay = MemorialDayInMonth(settings.stMemorial, D);
    const int month = D.month();
    const int firstWeekday = WeekdaySundayFirst(QDate(D.year(), month, 1));
    const int lastDay = D.daysInMonth();
    // 0 matches no day, so without markToday no cell is made bold.
    const int today = markToday ? D.day() : 0;

    // In increasing order: under the table's rules a Sunday holiday flags the Monday, which the
    // next step then treats as a holiday in this same pass.
    for (int i = 0; i < static_cast<int>(grid.days.size()); ++i) {
        const int column = i % kColumns;
        // Day 1 falls at i = firstWeekday - 1, so firstWeekday counts Sunday as 1. A month
        // starting on a Wednesday has firstWeekday 4 and puts day 1 in cell 3. Cells before day 1
        // and after lastDay stay outside.
        const int day = i - firstWeekday + 2;
        if (day < 1 || day > lastDay) {
            continue;
        }
        DayCell& cell = grid.days[static_cast<size_t>(i)];
        cell.outside = false;
        cell.day = day;
        cell.caption = DayCaption(day);
        cell.color = ColumnColor(settings, column);
        DayKinds kinds;
        kinds.today = day == today;
        kinds.holidayName = holidayStep(cell, month, day, column);
        kinds.weekday = column + 1;
        // An empty optional equals no day, and a rule day past lastDay (31 in April) is never
        // reached. The memorial colour and tooltip replace a holiday's.
        if (memorialDay == day) {
            cell.color = settings.iMemorialColor;
            cell.tooltip = settings.stMemorialTip;
            kinds.memorialTip = settings.stMemorialTip;
        }
        // Applied last, so today's colour wins over the holiday and memorial colours.
        if (kinds.today) {
            cell.color = settings.iColor[5];
            cell.bold = true;
        }
        cell.accessibleName =
            AccessibleDayName(grid.accessibleName, cell.caption, kinds.weekday, japaneseTitle);
        cell.accessibleDescription = AccessibleDayDescription(kinds, japaneseTitle);
    }
    return grid;
}

} // namespace

MonthGrid ComputeMonthGrid(QDate D, bool markToday, const CalendarSettings& settings,
                           HolidayTable& holidays) {
    return FillGrid(D, markToday, settings,
                    [&](DayCell& cell, int month, int day, int column) -> std::optional<QString> {
                        // The flag may be a substitute set earlier in this same pass by the
                        // previous Sunday.
                        if (!holidays.IsHoliday(month, day)) {
                            return std::nullopt;
                        }
                        if (column == kSunday) {
                            // The Sunday keeps its column colour, which is already iColor[4]. The
                            // mark stays in the table until the next ClearFlags. A Sunday the 31st
                            // flags nothing, and a Sunday the 30th of a 30-day month flags day 31,
                            // which no grid of that month shows.
                            holidays.MarkSubstitute(month, day + 1);
                        } else {
                            cell.color = settings.iColor[4];
                        }
                        // A substitute day gets whatever name its table cell holds.
                        cell.tooltip = holidays.Name(month, day);
                        return cell.tooltip;
                    });
}

MonthGrid ComputeMonthGrid(QDate D, bool markToday, const CalendarSettings& settings,
                           const MonthHolidays& holidays) {
    return FillGrid(D, markToday, settings,
                    [&](DayCell& cell, int, int day, int) -> std::optional<QString> {
                        // day is 1..lastDay here, inside the 32 entries.
                        const auto index = static_cast<size_t>(day);
                        if (!holidays.isHoliday[index]) {
                            return std::nullopt;
                        }
                        // There is no substitute step here: a Sunday holiday just takes the
                        // holiday colour.
                        cell.color = settings.iColor[4];
                        cell.tooltip = holidays.names[index];
                        return cell.tooltip;
                    });
}
