// Prints the median time of the calendar model's hot steps: one month's grid under the table's
// and under the law's rules, one year's national holidays, and a holiday load from the built-in
// list and from a 1,000-record file.
#include "load_holidays.h"
#include "median_microseconds.h"
#include "month_grid.h"
#include "month_holidays.h"
#include "national_holidays.h"

#include <QByteArray>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// Prints one result row: the label padded to 48 columns, the median in microseconds, and the
// target it should stay under.
void Report(const char* what, double microseconds, double targetMicroseconds) {
    std::printf("%-48s %10.3f us   (target < %.0f us)\n", what, microseconds, targetMicroseconds);
}

// Writes 1,000 CRLF-terminated month,day,name records to PelnorHD.Dat in dir; month and day cycle
// independently, so i = 13 gives 2,14 and pairs such as 2,31 occur. It returns false when the file
// cannot be opened or the write is short.
bool WriteHolidayFile(const QString& dir, bool shiftJis) {
    QString text;
    for (int i = 0; i < 1000; ++i) {
        text += QStringLiteral("%1,%2,祝日の名前その%3\r\n").arg(i % 12 + 1).arg(i % 31 + 1).arg(i);
    }
    QByteArray bytes;
    if (shiftJis) {
        // windows-31j is the Windows Shift_JIS code page, giving the Shift_JIS variant of the
        // file.
        QStringEncoder encoder("windows-31j");
        bytes = encoder.encode(text);
    } else {
        bytes = text.toUtf8();
    }
    QFile file(dir + "/PelnorHD.Dat");
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main() {
    // Each timed lambda folds a result into this volatile, and main's return reads it, so the
    // measured work cannot be dropped as unused.
    volatile int sink = 0;

    HolidayTable holidays;
    QTemporaryDir noFileDir;
    // An empty temporary directory has no holiday file, so the table is filled from the built-in
    // list.
    LoadHolidays(holidays, noFileDir.path());
    CalendarSettings settings;
    settings.stMemorial = QStringLiteral("XXXX/XX/15");
    const QDate october1999(1999, 10, 31);
    const auto grid = [&] {
        sink = sink + ComputeMonthGrid(october1999, true, settings, holidays).days[10].color;
    };
    Report("ComputeMonthGrid, October 1999, English", MedianMicroseconds(301, 2000, grid), 5);
    settings.bJapanese = {false, true, true};
    Report("ComputeMonthGrid, October 1999, Japanese", MedianMicroseconds(301, 2000, grid), 5);

    // Under the law a render takes the month's days from its year's holidays, kept while the
    // months shown stay in one year and computed afresh when the year changes.
    const std::vector<HolidayRecord> fileRecords{{10, 31, QStringLiteral("ハロウィン")}};
    // Computed once, outside the timing, so lawGrid times only the month extraction and grid,
    // while lawGridNewYear recomputes the year in every sample.
    const std::vector<NationalHoliday> year1999 = NationalHolidaysOf(1999);
    const auto lawGrid = [&] {
        const MonthHolidays month = LawHolidaysOfMonth(1999, 10, year1999, fileRecords);
        sink = sink + ComputeMonthGrid(october1999, true, settings, month).days[10].color;
    };
    const auto lawGridNewYear = [&] {
        const MonthHolidays month =
            LawHolidaysOfMonth(1999, 10, NationalHolidaysOf(1999), fileRecords);
        sink = sink + ComputeMonthGrid(october1999, true, settings, month).days[10].color;
    };
    settings.bJapanese = {false, false, false};
    Report("Law grid, October 1999, English", MedianMicroseconds(301, 2000, lawGrid), 5);
    Report("Law grid, year computed too, English", MedianMicroseconds(301, 2000, lawGridNewYear),
           5);
    settings.bJapanese = {false, true, true};
    Report("Law grid, October 1999, Japanese", MedianMicroseconds(301, 2000, lawGrid), 5);
    Report("Law grid, year computed too, Japanese", MedianMicroseconds(301, 2000, lawGridNewYear),
           5);
    Report("Law: NationalHolidaysOf(2027), one year",
           MedianMicroseconds(
               301, 2000, [&] { sink = sink + static_cast<int>(NationalHolidaysOf(2027).size()); }),
           5);

    Report("LoadHolidays, built-in list (no file)",
           MedianMicroseconds(301, 2000,
                              [&] {
                                  LoadHolidays(holidays, noFileDir.path());
                                  sink = sink + holidays.IsHoliday(5, 5);
                              }),
           20);

    // Each encoding gets its own temporary directory, removed when its iteration ends.
    for (const bool shiftJis : {true, false}) {
        QTemporaryDir fileDir;
        if (!WriteHolidayFile(fileDir.path(), shiftJis)) {
            std::fprintf(stderr, "cannot write the holiday file\n");
            return 1;
        }
        Report(shiftJis ? "LoadHolidays, 1,000-record file, Shift_JIS"
                        : "LoadHolidays, 1,000-record file, UTF-8",
               MedianMicroseconds(101, 20,
                                  [&] {
                                      LoadHolidays(holidays, fileDir.path());
                                      sink = sink + holidays.IsHoliday(4, 8);
                                  }),
               2000);
    }
    // Reads sink once more so that its stores count as used; the result is 0 unless sink happens
    // to equal -1.
    return sink == -1 ? 1 : 0;
}
