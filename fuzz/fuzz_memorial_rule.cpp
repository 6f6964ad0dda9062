// Any text as a memorial day rule, matched against any displayable month: no crash, a day only
// for a rule of two slashes, and a render that marks at most that day.
#include "memorial_rule.h"
#include "month_grid.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

// The first three bytes choose the year (1..9999) and the month; the rest is the rule in UTF-8.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) {
        return 0;
    }
    const int year = (data[0] << 8 | data[1]) % 9999 + 1;
    const int month = data[2] % 12 + 1;
    const QDate D(year, month, 1);
    const QString rule =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 3), qsizetype(size - 3));

    const std::optional<int> day = MemorialDayInMonth(rule, D);
    if (day) {
        Require(*day >= 0 && *day <= 32767);
        Require(rule.count(u'/') == 2);
    }

    CalendarSettings settings;
    settings.stMemorial = rule;
    settings.stMemorialTip = QStringLiteral("memorial");
    HolidayTable holidays;
    const MonthGrid grid = ComputeMonthGrid(D, false, settings, holidays);
    int marked = 0;
    for (const DayCell& cell : grid.days) {
        if (cell.tooltip == settings.stMemorialTip) {
            Require(day && cell.day == *day);
            ++marked;
        }
    }
    Require(marked <= 1);
    return 0;
}
