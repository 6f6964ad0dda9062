// Prints the cost of keeping the real calendar window over the desktop, on the display it is
// started on. Without a compositing manager: one backdrop refresh (hide, wait until it is off the
// screen, copy the desktop under it, show it again at the bottom). With one (the window is
// translucent): a month change and a click on a day, each from the command to its frame on the
// screen as the compositor shows it. Run it through run_backdrop_bench.sh, which gives it a
// private desktop, without and with picom.
#include "clock.h"
#include "median_microseconds.h"
#include "pelnor_main.h"
#include "pelnor_mod.h"
#include "screen_metrics.h"
#include "settings_store.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// What the screen shows (the compositor's picture) in the rectangle, global pixels.
QImage OnScreen(const QRect& rect) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height())
        .toImage();
}

// Runs the event loop until the screen in rect shows something else than before, or a second
// has passed.
void UntilTheScreenChanges(const QRect& rect, const QImage& before) {
    const QDeadlineTimer deadline(1000);
    do {
        QApplication::processEvents();
    } while (OnScreen(rect) == before && !deadline.hasExpired());
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const int samples = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    QTemporaryDir programDir; // no holiday file: the built-in list
    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    SystemClock clock;
    PelnorMod mod(clock, programDir.path());
    SettingsStore store(QStringLiteral("PelnorVantu"));
    PelnorMain window(mod, store, PrimaryScreenMetrics());
    window.Form_Load();
    QApplication::processEvents();

    if (!window.SeesThrough()) {
        const double microseconds = MedianMicroseconds(samples, 1, [&] {
            window.RefreshBackdrop();
            QApplication::processEvents(); // what the event loop does between two refreshes
        });
        std::printf("%-48s %10.3f ms   (target < 30 ms)\n", "RefreshBackdrop, hide to shown again",
                    microseconds / 1000.0);
        return 0;
    }

    // Let the compositor show the first frame.
    QDeadlineTimer settle(500);
    while (!settle.hasExpired()) {
        QApplication::processEvents();
    }
    const QRect title(window.Label2()->mapToGlobal(QPoint(0, 0)), window.Label2()->size());
    int direction = 1;
    const double monthChange = MedianMicroseconds(samples, 1, [&] {
        const QImage before = OnScreen(title);
        mod.ShowMonthOffset(direction);
        direction = -direction;
        UntilTheScreenChanges(title, before);
    });
    // A click changes nothing on the screen: its frame is the window still there, whole, at
    // the bottom, once the window system has taken the request.
    QLabel* day = window.Label1(24);
    const QRect cell(day->mapToGlobal(QPoint(0, 0)), day->size());
    const QImage shown = OnScreen(cell);
    int intact = 0;
    const double click = MedianMicroseconds(samples, 1, [&] {
        window.Label1_Click(24);
        QApplication::processEvents();
        intact += OnScreen(cell) == shown ? 1 : 0;
    });
    std::printf("%-48s %10.3f ms   (target < 16 ms)\n", "composited: month change to its frame",
                monthChange / 1000.0);
    std::printf("%-48s %10.3f ms   (target < 16 ms; %d of %d frames whole)\n",
                "composited: click on a day to its frame", click / 1000.0, intact, samples + 1);
    return 0;
}
