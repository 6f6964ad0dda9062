#pragma once
// Reading the holiday file, which is asked for again at every month change: its records are
// parsed once and kept while the file keeps its path, size and modification time.
//
// A file modified shortly before it was read is read again next time all the same: an edit
// within the same tick of the file system's clock could leave both its size and time as they
// were.
#include "holiday_record.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

// A holiday file holds a few hundred records at most, some ten kilobytes; one far larger would
// hold the interface up while it is read and parsed.
inline constexpr qint64 kLargestHolidayFile = 1024 * 1024;

class HolidayFileReader {
public:
    // The records of the file at path that the holiday table can hold, those it cannot being
    // said in a logged line. Nothing when the file is not a regular file, cannot be read or is
    // larger than kLargestHolidayFile: one logged line that ends "; using <instead>". A file
    // unchanged since the last call gives the same answer without being read or said again.
    std::optional<std::vector<HolidayRecord>> Records(const QString& path, const char* instead);

private:
    struct Kept {
        QString path;
        qint64 size = 0;
        QDateTime modified;
        std::optional<std::vector<HolidayRecord>> records; // nothing: the file was too large
    };
    // Whether a file with the given time, read now, may be kept.
    static bool Settled(const QDateTime& modified);
    std::optional<Kept> kept_;
};
