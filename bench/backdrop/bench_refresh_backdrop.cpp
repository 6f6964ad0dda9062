// Prints the median time of one backdrop refresh of the real calendar window (hide, wait until
// it is off the screen, copy the desktop under it, show it again at the bottom), on the display
// it is started on. Run it through run_backdrop_bench.sh, which gives it a private desktop.
#include "clock.h"
#include "median_microseconds.h"
#include "pelnor_main.h"
#include "pelnor_mod.h"
#include "screen_metrics.h"
#include "settings_store.h"

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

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
    const double microseconds = MedianMicroseconds(samples, 1, [&] {
        window.RefreshBackdrop();
        QApplication::processEvents(); // what the event loop does between two refreshes
    });
    std::printf("%-48s %10.3f ms   (target < 30 ms)\n", "RefreshBackdrop, hide to shown again",
                microseconds / 1000.0);
    return 0;
}
