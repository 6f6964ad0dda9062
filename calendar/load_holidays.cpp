#include "load_holidays.h"

#include "builtin_holidays.h"
#include "calendar_log.h"
#include "holiday_file.h"

#include <QFile>
#include <QFileInfo>
#include <optional>

namespace {

std::optional<QByteArray> ReadWholeFile(const QString& path) {
    // A pipe or a device would block the start or never end; only a regular file is read.
    if (!QFileInfo(path).isFile()) {
        qCWarning(lcCalendar, "%s is not a regular file; using the built-in holidays",
                  qUtf8Printable(path));
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcCalendar, "cannot open %s (%s); using the built-in holidays",
                  qUtf8Printable(path), qUtf8Printable(file.errorString()));
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        qCWarning(lcCalendar, "cannot read %s (%s); using the built-in holidays",
                  qUtf8Printable(path), qUtf8Printable(file.errorString()));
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

void SetAll(HolidayTable& table, const auto& records) {
    for (const HolidayRecord& record : records) {
        table.SetHoliday(record.month, record.day, record.name);
    }
}

} // namespace

void LoadHolidays(HolidayTable& table, const QString& programDir) {
    table.ClearFlags();
    const QString path = programDir + u'/' + QLatin1StringView(kHolidayFileName);
    if (QFileInfo::exists(path)) {
        if (const std::optional<QByteArray> bytes = ReadWholeFile(path)) {
            const HolidayFileContent content = ParseHolidayFile(*bytes);
            ReportSkipped(path, content);
            SetAll(table, content.records);
            return;
        }
    }
    SetAll(table, BuiltinHolidays());
}
