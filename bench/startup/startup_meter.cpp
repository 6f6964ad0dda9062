// Starts a program again and again on the current X display and measures, side by side for
// two programs started in turn, the time from exec to the first frame that shows its text in
// the calendar's title colour (watched only where an untimed first start showed it), and its
// resident and private memory once it has settled. Prints the minimum beside the median, and
// the median of each run's ratio: on a shared machine these move least with the load.
// With --breakdown, also where program A's memory sits after its last start.
//   startup_meter [--breakdown] <runs> <program A> <program B>
#include "process_memory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr QRgb kTitleColor = qRgb(0, 255, 255);
constexpr int kEnoughPixels = 20;
constexpr int kAreaMargin = 16;

// The screen, or the part of it where a program showed its title before: a whole grab takes
// several milliseconds and competes with the program for the X server, which blurs the figure.
QImage Grab(const QRect& area) {
    QScreen* screen = QGuiApplication::primaryScreen();
    return (area.isNull() ? screen->grabWindow(0)
                          : screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()))
        .toImage();
}

struct TitleSeen {
    int pixels = 0;
    QRect bounds;
};

TitleSeen FindTitle(const QImage& image) {
    TitleSeen seen;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & 0xFFFFFF) == (kTitleColor & 0xFFFFFF)) {
                ++seen.pixels;
                seen.bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return seen;
}

struct Sample {
    double startMs = -1;
    QRect titleArea; // where the title showed, a margin around it
    MemoryTotals memory;
};

// One start of a program, timed until its title shows in area (the whole screen when null).
Sample MeasureOnce(const QString& program, QRect area, bool breakdown) {
    constexpr qint64 kAreaTrustedMs = 5000; // then the program showed elsewhere this time
    Sample sample;
    QProcess process;
    process.setProgram(program);
    QElapsedTimer timer;
    timer.start();
    process.start();
    if (!process.waitForStarted(5000)) {
        return sample;
    }
    while (timer.elapsed() < 20000) {
        if (!area.isNull() && timer.elapsed() > kAreaTrustedMs) {
            area = QRect();
        }
        const TitleSeen title = FindTitle(Grab(area));
        if (title.pixels >= kEnoughPixels) {
            sample.startMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
            sample.titleArea = title.bounds.translated(area.topLeft())
                                   .adjusted(-kAreaMargin, -kAreaMargin, kAreaMargin, kAreaMargin)
                                   .intersected(QGuiApplication::primaryScreen()->geometry());
            break;
        }
        QThread::msleep(1);
    }
    QThread::msleep(1000); // settle before reading the memory
    const QString pid = QString::number(process.processId());
    sample.memory = ReadMemoryTotals(pid);
    if (breakdown) {
        PrintMemoryBreakdown(qUtf8Printable(program), pid, 12);
    }
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    QThread::msleep(300);
    return sample;
}

template <typename T> T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? T{} : values[values.size() / 2];
}

template <typename T> T Minimum(const std::vector<T>& values) {
    return values.empty() ? T{} : *std::min_element(values.begin(), values.end());
}

struct Series {
    std::vector<double> startMs;
    std::vector<long> rssKiB;
    std::vector<long> privateKiB;
    std::vector<long> dirtyKiB;
};

template <typename T> double Ratio(T a, T b) {
    return b > 0 ? static_cast<double>(a) / static_cast<double>(b) : 0;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool breakdown = arguments.removeAll(QStringLiteral("--breakdown")) > 0;
    if (arguments.size() != 3) {
        std::fputs("usage: startup_meter [--breakdown] <runs> <program A> <program B>\n", stderr);
        return 2;
    }
    const int runs = std::max(1, arguments[0].toInt());
    const QString programs[2] = {arguments[1], arguments[2]};
    // An untimed start of each first: it finds where each shows its title, and warms the
    // caches for both alike.
    QRect titleAreas[2];
    for (int which = 0; which < 2; ++which) {
        const Sample warmUp = MeasureOnce(programs[which], QRect(), false);
        if (warmUp.startMs < 0) {
            std::fprintf(stderr, "%s: no title on screen\n", qUtf8Printable(programs[which]));
            return 1;
        }
        titleAreas[which] = warmUp.titleArea;
    }
    Series series[2];
    for (int run = 0; run < runs; ++run) {
        // In turn, and the order swapped every run, so both see the same machine.
        for (int turn = 0; turn < 2; ++turn) {
            const int which = (run % 2 == 0) ? turn : 1 - turn;
            const bool lastOfA = breakdown && which == 0 && run == runs - 1;
            const Sample sample = MeasureOnce(programs[which], titleAreas[which], lastOfA);
            if (sample.startMs < 0) {
                std::fprintf(stderr, "%s: no title on screen\n", qUtf8Printable(programs[which]));
                return 1;
            }
            series[which].startMs.push_back(sample.startMs);
            series[which].rssKiB.push_back(sample.memory.rssKiB);
            series[which].privateKiB.push_back(sample.memory.privateKiB);
            series[which].dirtyKiB.push_back(sample.memory.dirtyKiB);
        }
    }
    std::printf("runs: %d each, in turn                      median (minimum)\n", runs);
    for (int which = 0; which < 2; ++which) {
        const Series& s = series[which];
        std::printf("%s\n  start %7.1f ms (%7.1f)   resident %6ld KiB (%6ld)   private %6ld KiB "
                    "(%6ld)   private dirty %6ld KiB (%6ld)\n",
                    qUtf8Printable(programs[which]), Median(s.startMs), Minimum(s.startMs),
                    Median(s.rssKiB), Minimum(s.rssKiB), Median(s.privateKiB),
                    Minimum(s.privateKiB), Median(s.dirtyKiB), Minimum(s.dirtyKiB));
    }
    const Series& a = series[0];
    const Series& b = series[1];
    // The two starts of a run follow each other: their ratio sees the same machine, so its
    // median moves less with the load than the medians' ratio.
    std::vector<double> pairRatios;
    for (size_t run = 0; run < a.startMs.size(); ++run) {
        pairRatios.push_back(a.startMs[run] / b.startMs[run]);
    }
    std::printf("start, median of each run's ratio: %.2f\n", Median(pairRatios));
    std::printf(
        "ratio of medians (of minima): start %.2f (%.2f), target <= 1.15;  resident %.2f "
        "(%.2f), target <= 1.15;  private %.2f (%.2f), target <= 1.5;  private dirty %.2f "
        "(%.2f)\n",
        Ratio(Median(a.startMs), Median(b.startMs)), Ratio(Minimum(a.startMs), Minimum(b.startMs)),
        Ratio(Median(a.rssKiB), Median(b.rssKiB)), Ratio(Minimum(a.rssKiB), Minimum(b.rssKiB)),
        Ratio(Median(a.privateKiB), Median(b.privateKiB)),
        Ratio(Minimum(a.privateKiB), Minimum(b.privateKiB)),
        Ratio(Median(a.dirtyKiB), Median(b.dirtyKiB)),
        Ratio(Minimum(a.dirtyKiB), Minimum(b.dirtyKiB)));
    return 0;
}
