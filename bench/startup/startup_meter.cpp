// Starts a program again and again on the current X display and measures, side by side for
// two programs, the time from exec to the first frame that shows its text in the calendar's
// title colour, and the resident memory once it is shown.
//   startup_meter <runs> <program A> <program B>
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

int TitlePixelsOnScreen() {
    const QImage image = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            count += (line[x] & 0xFFFFFF) == (kTitleColor & 0xFFFFFF) ? 1 : 0;
        }
    }
    return count;
}

long ResidentKiB(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

struct Sample {
    double startMs = -1;
    long rssKiB = -1;
};

Sample MeasureOnce(const QString& program) {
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
        if (TitlePixelsOnScreen() >= kEnoughPixels) {
            sample.startMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
            break;
        }
        QThread::msleep(2);
    }
    QThread::msleep(1000); // settle before reading the memory
    sample.rssKiB = ResidentKiB(process.processId());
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

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fputs("usage: startup_meter <runs> <program A> <program B>\n", stderr);
        return 2;
    }
    const int runs = std::max(1, QByteArray(argv[1]).toInt());
    const QString programs[2] = {QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])};
    std::vector<double> times[2];
    std::vector<long> memory[2];
    for (int run = 0; run < runs; ++run) {
        for (int which = 0; which < 2; ++which) { // alternate, so both see the same machine
            const Sample sample = MeasureOnce(programs[which]);
            if (sample.startMs < 0) {
                std::fprintf(stderr, "%s: no title on screen\n", argv[2 + which]);
                return 1;
            }
            times[which].push_back(sample.startMs);
            memory[which].push_back(sample.rssKiB);
        }
    }
    const double timeA = Median(times[0]), timeB = Median(times[1]);
    const long memA = Median(memory[0]), memB = Median(memory[1]);
    std::printf("runs: %d each, alternating\n", runs);
    std::printf("%-40s start %8.1f ms   resident %7ld KiB\n", argv[2], timeA, memA);
    std::printf("%-40s start %8.1f ms   resident %7ld KiB\n", argv[3], timeB, memB);
    std::printf("ratio start %.2f (target <= 1.5)   ratio resident %.2f (target <= 1.3)\n",
                timeA / timeB, static_cast<double>(memA) / static_cast<double>(memB));
    return 0;
}
