// Prints what one AniLabel costs: the CPU it takes over a run of the customisation dialog's
// warning (left marquee, 50 ms), the cost of one tick, and the wake-ups of the same control
// loaded but hidden. Usage: bench_ani_label [seconds]   (default 30; needs libPlimsa.so beside
// it; headless runs use QT_QPA_PLATFORM=offscreen). For scale it ends with the cost of a plain
// QLabel animated at the same rate.
#include "component/component_activation.h"
#include "component/component_loader.h"
#include "component/dispatch.h"
#include "median_microseconds.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

struct Usage {
    double cpuSeconds = 0;
    long voluntarySwitches = 0;
    long involuntarySwitches = 0;
};

// CPU time from the scheduler's own accounting (exact, unlike the sampled rusage times), and
// the context switches, each voluntary one a wake-up after a wait.
Usage CurrentUsage() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    return {static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) / 1e9,
            usage.ru_nvcsw, usage.ru_nivcsw};
}

// Runs the event loop for a while and reports what the process spent meanwhile.
Usage RunFor(int milliseconds) {
    const Usage before = CurrentUsage();
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    const Usage after = CurrentUsage();
    return {after.cpuSeconds - before.cpuSeconds,
            after.voluntarySwitches - before.voluntarySwitches,
            after.involuntarySwitches - before.involuntarySwitches};
}

bool SetUp(QObject& control) {
    const QString warning =
        QStringLiteral("注意！ 日本語を選択する場合は日本語のフォントを指定してください");
    const struct {
        qint32 dispId;
        QVariant value;
    } steps[] = {
        {0x68030005, 255}, {0x68030011, -1},      {0x68030008, 11.0}, {0x6803000A, -1},
        {0x68030001, 50},  {0x6803000D, warning}, {0x68030000, 3},
    };
    for (const auto& step : steps) {
        const DispatchResult result = PutProperty(control, step.dispId, step.value);
        if (!result.ok) {
            std::fprintf(stderr, "bench_ani_label: %s\n", qUtf8Printable(result.error));
            return false;
        }
    }
    return true;
}

// One tick of Timer1, as its timeout delivers it. A timing of a call that did not happen would
// measure nothing, so a failed call ends the run.
void Tick(QObject& control) {
    if (!QMetaObject::invokeMethod(&control, "Timer1_Timer")) {
        std::fprintf(stderr, "bench_ani_label: cannot call %s::Timer1_Timer\n",
                     control.metaObject()->className());
        std::exit(1);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    // A private registry, so a benchmark never touches the user's.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    const QApplication application(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;

    QString error;
    const ComponentLibrary* library =
        LoadComponentLibrary(QCoreApplication::applicationDirPath() + "/libPlimsa.so", &error);
    if (library == nullptr || !Succeeded(library->registerServer())) {
        std::fprintf(stderr, "bench_ani_label: %s\n", qUtf8Printable(error));
        return 1;
    }
    QWidget host;
    host.resize(400, 60);
    const Activation made = CreateObject(QStringLiteral("Plimsa.AniLabel"), &host);
    if (made.object == nullptr) {
        std::fprintf(stderr, "bench_ani_label: %s\n", qUtf8Printable(made.error));
        return 1;
    }
    QObject& control = *made.object;
    if (!SetUp(control)) {
        return 1;
    }
    auto* timer = control.findChild<QTimer*>(QStringLiteral("Timer1"));
    if (timer == nullptr) {
        std::fprintf(stderr, "bench_ani_label: the control has no Timer1\n");
        return 1;
    }
    long ticks = 0;
    QObject::connect(timer, &QTimer::timeout, [&ticks] { ++ticks; });

    std::printf("platform: %s\n", qUtf8Printable(QGuiApplication::platformName()));

    // Loaded hidden, as the dialog is at start.
    const Usage hidden = RunFor(seconds * 1000);
    std::printf("hidden, %d s: %ld ticks of Timer1, %ld voluntary context switches, "
                "CPU %.3f %% of one core\n",
                seconds, ticks, hidden.voluntarySwitches, 100.0 * hidden.cpuSeconds / seconds);

    // The first showing loads fonts and paints everything once; the steady run starts after.
    host.show();
    RunFor(1000);
    ticks = 0;
    const Usage shown = RunFor(seconds * 1000);
    std::printf("shown, %d s: %ld ticks, %ld voluntary context switches, CPU %.3f s = %.3f %% of "
                "one core\n",
                seconds, ticks, shown.voluntarySwitches, shown.cpuSeconds,
                100.0 * shown.cpuSeconds / seconds);

    // The tick on its own, and the tick with the repaint it causes.
    // The tick alone, and with the event loop pass that paints and flushes it, back to back
    // (warm caches) and then spaced as the timer spaces them (CPU time; caches gone cold).
    timer->stop();
    const double tick = MedianMicroseconds(21, 2000, [&control] { Tick(control); });
    const double tickAndPaint = MedianMicroseconds(21, 200, [&control] {
        Tick(control);
        QCoreApplication::processEvents();
    });
    std::vector<double> spaced;
    for (int i = 0; i < 101; ++i) {
        const double before = CurrentUsage().cpuSeconds;
        Tick(control);
        QCoreApplication::processEvents();
        spaced.push_back((CurrentUsage().cpuSeconds - before) * 1e6);
        usleep(50000);
    }
    std::sort(spaced.begin(), spaced.end());
    std::printf("one tick, back to back: %.2f us; with its paint: %.2f us (medians)\n", tick,
                tickAndPaint);
    std::printf("one tick with its paint, 50 ms apart: %.1f us CPU (median of 101)\n", spaced[50]);

    // For scale: the least a 20 Hz label animation costs on this machine, a plain QLabel whose
    // text turns by one character every 50 ms.
    host.hide();
    QLabel reference;
    reference.setTextFormat(Qt::PlainText);
    QString turning =
        QStringLiteral("注意！ 日本語を選択する場合は日本語のフォントを指定してください");
    reference.setText(turning);
    reference.show();
    QTimer turn;
    QObject::connect(&turn, &QTimer::timeout, [&reference, &turning] {
        turning = turning.mid(1) + turning.front();
        reference.setText(turning);
    });
    turn.start(50);
    RunFor(1000);
    const int referenceSeconds = std::min(seconds, 10);
    const Usage plain = RunFor(referenceSeconds * 1000);
    std::printf(
        "reference, plain QLabel turning its text at 50 ms, %d s: CPU %.3f %% of one core\n",
        referenceSeconds, 100.0 * plain.cpuSeconds / referenceSeconds);
    return 0;
}
