#pragma once
// A process's memory as the kernel counts it: resident and private totals from
// /proc/PID/smaps_rollup, and where they sit, mapping by mapping, from /proc/PID/smaps.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

struct MemoryTotals {
    long rssKiB = -1;
    long privateKiB = -1; // Private_Clean + Private_Dirty: what this process alone holds
    // Private_Dirty alone: written pages, which no other process can share. Clean pages of a
    // library count as private only while no other process maps them, which on a shared machine
    // comes and goes.
    long dirtyKiB = -1;
};

struct MappingShare {
    QByteArray name; // the file's base name, "[heap]", or "anonymous"
    long rssKiB = 0;
    long privateKiB = 0;
};

inline long KiBField(const QByteArray& line) {
    return line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toLong();
}

inline QByteArray ProcFile(const QString& pid, const char* name) {
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid, QLatin1StringView(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// pid "self" reads the calling process.
inline MemoryTotals ReadMemoryTotals(const QString& pid) {
    MemoryTotals totals;
    const QByteArray rollup = ProcFile(pid, "smaps_rollup");
    if (rollup.isEmpty()) {
        return totals;
    }
    totals.rssKiB = 0;
    totals.privateKiB = 0;
    for (const QByteArray& line : rollup.split('\n')) {
        if (line.startsWith("Rss:")) {
            totals.rssKiB = KiBField(line);
        } else if (line.startsWith("Private_Clean:")) {
            totals.privateKiB += KiBField(line);
        } else if (line.startsWith("Private_Dirty:")) {
            totals.dirtyKiB = KiBField(line);
            totals.privateKiB += totals.dirtyKiB;
        }
    }
    return totals;
}

// Resident memory summed by what is mapped, largest first. Fonts keep their file name, so the
// faces a process touched show by name.
inline std::vector<MappingShare> ReadMappingShares(const QString& pid) {
    std::map<QByteArray, MappingShare> byName;
    MappingShare* current = nullptr;
    for (const QByteArray& line : ProcFile(pid, "smaps").split('\n')) {
        // A mapping's line starts with its address range; its counters' lines with "Name:".
        const QByteArray first = line.left(line.indexOf(' '));
        if (!first.isEmpty() && !first.endsWith(':') && first.contains('-')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            QByteArray name = fields.size() >= 6 ? fields.mid(5).join(' ') : "anonymous";
            if (name.startsWith('/')) {
                name = name.mid(name.lastIndexOf('/') + 1);
            }
            current = &byName[name];
            current->name = name;
        } else if (current != nullptr && line.startsWith("Rss:")) {
            current->rssKiB += KiBField(line);
        } else if (current != nullptr &&
                   (line.startsWith("Private_Clean:") || line.startsWith("Private_Dirty:"))) {
            current->privateKiB += KiBField(line);
        }
    }
    std::vector<MappingShare> shares;
    for (auto& [name, share] : byName) {
        shares.push_back(share);
    }
    std::sort(shares.begin(), shares.end(),
              [](const MappingShare& a, const MappingShare& b) { return a.rssKiB > b.rssKiB; });
    return shares;
}

// One line of totals, then the largest mappings.
inline void PrintMemoryBreakdown(const char* stage, const QString& pid, int largest) {
    const MemoryTotals totals = ReadMemoryTotals(pid);
    std::printf("%-38s resident %7ld KiB   private %7ld KiB (dirty %ld)\n", stage, totals.rssKiB,
                totals.privateKiB, totals.dirtyKiB);
    const std::vector<MappingShare> shares = ReadMappingShares(pid);
    for (size_t i = 0; i < shares.size() && i < static_cast<size_t>(largest); ++i) {
        std::printf("    %-42s %7ld KiB resident %7ld KiB private\n", shares[i].name.constData(),
                    shares[i].rssKiB, shares[i].privateKiB);
    }
}

// What grew (or shrank) by at least threshold KiB of resident or private memory since before,
// largest change first.
inline void PrintMemoryGrowth(const std::vector<MappingShare>& before,
                              const std::vector<MappingShare>& after, long thresholdKiB) {
    std::map<QByteArray, MappingShare> change;
    for (const MappingShare& share : after) {
        change[share.name] = share;
    }
    for (const MappingShare& share : before) {
        MappingShare& grown = change[share.name];
        grown.name = share.name;
        grown.rssKiB -= share.rssKiB;
        grown.privateKiB -= share.privateKiB;
    }
    std::vector<MappingShare> changes;
    for (auto& [name, share] : change) {
        if (std::labs(share.rssKiB) >= thresholdKiB ||
            std::labs(share.privateKiB) >= thresholdKiB) {
            changes.push_back(share);
        }
    }
    std::sort(changes.begin(), changes.end(), [](const MappingShare& a, const MappingShare& b) {
        return std::labs(a.rssKiB) > std::labs(b.rssKiB);
    });
    for (const MappingShare& share : changes) {
        std::printf("    %-42s %+7ld KiB resident %+7ld KiB private\n", share.name.constData(),
                    share.rssKiB, share.privateKiB);
    }
}
