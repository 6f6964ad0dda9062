#include "holiday_file_reader.h"

#include "calendar_log.h"
#include "holiday_file.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The whole file, or nothing with a logged line when it cannot be read.
std::optional<QByteArray> ReadWholeFile(const QString& path, const char* instead) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcCalendar, "cannot open %s (%s); using %s", qUtf8Printable(path),
                  qUtf8Printable(file.errorString()), instead);
        return std::nullopt;
    }
    // Read no further than the limit, in case the file grew since it was looked at.
    QByteArray bytes = file.read(kLargestHolidayFile + 1);
    if (file.error() != QFileDevice::NoError) {
        qCWarning(lcCalendar, "cannot read %s (%s); using %s", qUtf8Printable(path),
                  qUtf8Printable(file.errorString()), instead);
        return std::nullopt;
    }
    return bytes;
}

void SayTooLarge(const QString& path, qint64 size, const char* instead) {
    qCWarning(lcCalendar, "%s is %lld bytes, more than a holiday file holds; using %s",
              qUtf8Printable(path), static_cast<long long>(size), instead);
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

} // namespace

bool HolidayFileReader::Settled(const QDateTime& modified) {
    // Two seconds cover the coarsest clocks of the file systems in use (FAT's).
    return modified.msecsTo(QDateTime::currentDateTime()) > 2000;
}

std::optional<std::vector<HolidayRecord>> HolidayFileReader::Records(const QString& path,
                                                                     const char* instead) {
    const QFileInfo info(path);
    // A pipe or a device would block the start or never end; only a regular file is read.
    if (!info.isFile()) {
        qCWarning(lcCalendar, "%s is not a regular file; using %s", qUtf8Printable(path), instead);
        kept_.reset();
        return std::nullopt;
    }
    const QDateTime modified = info.lastModified();
    if (kept_ && kept_->path == path && kept_->size == info.size() && kept_->modified == modified) {
        return kept_->records;
    }
    kept_.reset();
    if (info.size() > kLargestHolidayFile) {
        SayTooLarge(path, info.size(), instead);
        if (Settled(modified)) {
            kept_ = Kept{path, info.size(), modified, std::nullopt};
        }
        return std::nullopt;
    }
    const std::optional<QByteArray> bytes = ReadWholeFile(path, instead);
    if (!bytes) {
        return std::nullopt;
    }
    if (bytes->size() > kLargestHolidayFile) {
        SayTooLarge(path, bytes->size(), instead);
        return std::nullopt;
    }
    HolidayFileContent content = ParseHolidayFile(*bytes);
    ReportSkipped(path, content);
    if (!Settled(modified)) {
        return std::move(content.records);
    }
    kept_ = Kept{path, info.size(), modified, std::move(content.records)};
    return kept_->records;
}
