// Any bytes as a holiday data file: the reader never fails, keeps only records the table can
// hold, and a table filled from them renders every month without leaving the table.
#include "holiday_file.h"
#include "month_grid.h"

#include <cstdint>
#include <cstdlib>

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const HolidayFileContent content = ParseHolidayFile(QByteArrayView(data, qsizetype(size)));
    Require(content.skippedOutsideTable >= 0);
    Require(content.itemsLeftOver >= 0 && content.itemsLeftOver <= 2);

    HolidayTable table;
    for (const HolidayRecord& record : content.records) {
        Require(HolidayTable::InTable(record.month, record.day));
        Require(table.SetHoliday(record.month, record.day, record.name));
    }
    const CalendarSettings settings;
    // October 1999 ends on a Sunday the 31st; the other months of 1999 cover every weekday.
    for (int month = 1; month <= 12; ++month) {
        const MonthGrid grid = ComputeMonthGrid(QDate(1999, month, 1), false, settings, table);
        for (const DayCell& cell : grid.days) {
            Require(cell.outside || (cell.day >= 1 && cell.day <= 31));
            Require(!cell.outside || cell.tooltip.isEmpty());
        }
    }
    return 0;
}
