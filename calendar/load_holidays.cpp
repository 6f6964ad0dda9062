#include "load_holidays.h"

#include "builtin_holidays.h"
#include "calendar_log.h"
#include "holiday_file.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace {

// instead: what the calendar shows when the file cannot be read, for the logged line.
std::optional<QByteArray> ReadWholeFile(const QString& path, const char* instead) {
    // A pipe or a device would block the start or never end; only a regular file is read.
    if (!QFileInfo(path).isFile()) {
        qCWarning(lcCalendar, "%s is not a regular file; using %s", qUtf8Printable(path), instead);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcCalendar, "cannot open %s (%s); using %s", qUtf8Printable(path),
                  qUtf8Printable(file.errorString()), instead);
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        qCWarning(lcCalendar, "cannot read %s (%s); using %s", qUtf8Printable(path),
                  qUtf8Printable(file.errorString()), instead);
        return std::nullopt;
    }
    return bytes;
}

void ReportSkipped(const QString& path, const HolidayFileContent& content) {
    if (content.skippedOutsideTable > 0) {
        qCWarning(lcCalendar,
                  "%s: %d record(s) with a month outside 0-12 or a day outside 0-31 skipped",
                  qUtf8Printable(path), content.skippedOutsideTable);
    }
    if (content.itemsLeftOver > 0) {
        qCWarning(lcCalendar, "%s: ends inside a record; its %d item(s) skipped",
                  qUtf8Printable(path), content.itemsLeftOver);
    }
}

// The records of the holiday file; nothing when there is no such file or it cannot be read.
std::optional<std::vector<HolidayRecord>> FileRecords(const QString& programDir,
                                                      const char* instead) {
    const std::optional<QString> path = FindHolidayFile(programDir);
    if (!path) {
        return std::nullopt;
    }
    const std::optional<QByteArray> bytes = ReadWholeFile(*path, instead);
    if (!bytes) {
        return std::nullopt;
    }
    HolidayFileContent content = ParseHolidayFile(*bytes);
    ReportSkipped(*path, content);
    return std::move(content.records);
}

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
    const QStringList dataFolders =
        QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString& folder : dataFolders) {
        if (const QString path = folder + QStringLiteral("/pelnor/") + name;
            QFileInfo::exists(path)) {
            return path;
        }
    }
    return std::nullopt;
}

void LoadHolidays(HolidayTable& table, const QString& programDir) {
    table.ClearFlags();
    if (const auto records = FileRecords(programDir, "the built-in holidays")) {
        SetAll(table, *records);
        return;
    }
    SetAll(table, BuiltinHolidays());
}

std::vector<HolidayRecord> LoadFileHolidays(const QString& programDir) {
    return FileRecords(programDir, "the national holidays alone")
        .value_or(std::vector<HolidayRecord>{});
}
