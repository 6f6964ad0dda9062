/*
 * Finds the holiday file and either fills a HolidayTable from it (or from the built-in list) or
 * returns the file's records for the "Law" rules. Each overload without a reader makes a fresh
 * HolidayFileReader, so it keeps nothing between calls.
 */
#include "load_holidays.h"

#include "base_directories.h"
#include "builtin_holidays.h"
#include "holiday_file.h"

#include <QFileInfo>
#include <QStringList>

namespace {

// Records are set in order, so a later record for the same day overwrites the earlier name while
// the flag stays set.
void SetAll(HolidayTable& table, const auto& records) {
    for (const HolidayRecord& record : records) {
        table.SetHoliday(record.month, record.day, record.name);
    }
}

} // namespace

std::optional<QString> FindHolidayFile(const QString& programDir) {
    const QLatin1StringView name(kHolidayFileName);
    // Existence alone decides: a file that is there but unreadable is said, not silently
    // passed over for another one.
    if (const QString beside = programDir + u'/' + name; QFileInfo::exists(beside)) {
        return beside;
    }
    // The data home first, then the data folders, as the XDG base directories order them.
    for (const QString& folder : DataFolders()) {
        if (const QString path = folder + QStringLiteral("/pelnor/") + name;
            QFileInfo::exists(path)) {
            return path;
        }
    }
    return std::nullopt;
}

void LoadHolidays(HolidayTable& table, const QString& programDir, HolidayFileReader& reader) {
    // Clearing first means that a holiday dropped from the file, or a substitute mark left by an
    // earlier grid, does not survive the reload.
    table.ClearFlags();
    const std::optional<QString> path = FindHolidayFile(programDir);
    if (path) {
        if (const auto records = reader.Records(*path, "the built-in holidays")) {
            // A readable file whose records were all skipped still returns here, so months 1..12
            // are left with no holidays and the built-in list is not used.
            SetAll(table, *records);
            return;
        }
    }
    SetAll(table, BuiltinHolidays());
}

void LoadHolidays(HolidayTable& table, const QString& programDir) {
    HolidayFileReader reader;
    LoadHolidays(table, programDir, reader);
}

std::vector<HolidayRecord> LoadFileHolidays(const QString& programDir, HolidayFileReader& reader) {
    const std::optional<QString> path = FindHolidayFile(programDir);
    if (!path) {
        return {};
    }
    // The logged fallback differs here because these records are added to the national holidays
    // rather than standing in for a built-in list.
    return reader.Records(*path, "the national holidays alone")
        .value_or(std::vector<HolidayRecord>{});
}

std::vector<HolidayRecord> LoadFileHolidays(const QString& programDir) {
    HolidayFileReader reader;
    return LoadFileHolidays(programDir, reader);
}
