#pragma once
// Rebuilding the holiday table from the holiday data file, or from the built-in list when there
// is no such file; and the file's own records for the "Law" rules.
#include "holiday_file_reader.h"
#include "holiday_record.h"
#include "holiday_table.h"

#include <QString>
#include <optional>
#include <vector>

// Where the holiday file is looked for, in order: beside the program, the user's own in
// $XDG_DATA_HOME/pelnor/, then pelnor/ in each folder of $XDG_DATA_DIRS (where a package or an
// administrator puts one). The first path that exists is the holiday file, readable or not;
// nothing when none exists.
std::optional<QString> FindHolidayFile(const QString& programDir);

// Clears every flag of months 1..12 (substitute marks included), then sets the holidays of
// the holiday file (FindHolidayFile) when there is one, else those of the built-in list. A file
// that exists but cannot be read or is far too large is said on stderr and the built-in list is
// used, so the calendar still shows the national holidays; records the table cannot hold are
// said on stderr and skipped. The reader keeps the file's records between calls.
void LoadHolidays(HolidayTable& table, const QString& programDir, HolidayFileReader& reader);
// The same with a reader of its own, which reads the file afresh.
void LoadHolidays(HolidayTable& table, const QString& programDir);

// The records of the same file, for the "Law" rules, which add them to the national holidays:
// none when there is no file. A file that cannot be read gives none and one logged line; records
// the table could not hold are said and skipped, as above.
std::vector<HolidayRecord> LoadFileHolidays(const QString& programDir, HolidayFileReader& reader);
std::vector<HolidayRecord> LoadFileHolidays(const QString& programDir);
