#pragma once
// Rebuilding the holiday table from the holiday data file beside the program, or from the
// built-in list when there is no such file; and the file's own records for the "Law" rules.
#include "holiday_record.h"
#include "holiday_table.h"

#include <QString>
#include <vector>

// Clears every flag of months 1..12 (substitute marks included), then sets the holidays of
// programDir + "/PelnorHD.Dat" when that file exists, else those of the built-in list. A file
// that exists but cannot be read is said on stderr and the built-in list is used, so the
// calendar still shows the national holidays; records the table cannot hold are said on
// stderr and skipped.
void LoadHolidays(HolidayTable& table, const QString& programDir);

// The records of the same file, for the "Law" rules, which add them to the national holidays:
// none when there is no file. A file that cannot be read gives none and one logged line; records
// the table could not hold are said and skipped, as above.
std::vector<HolidayRecord> LoadFileHolidays(const QString& programDir);
