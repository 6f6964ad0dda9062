// Prints the waits a user feels with the dialogs: the first opening of each dialog from its menu
// command until it is on the screen (it is loaded then, with the control library and the faces
// it needs), the medians of the customise command and of OK until the calendar shows the month
// redrawn with the settings (labels written and painted), and of the next-month command until
// the month is redrawn. Usage: bench_dialogs [samples]  (default 50; needs libPlimsa.so beside
// it; headless runs use QT_QPA_PLATFORM=offscreen).
#include "calendar_settings.h"
#include "clock.h"
#include "component/component_loader.h"
#include "pelnor_config.h"
#include "pelnor_desig.h"
#include "pelnor_main.h"
#include "pelnor_mod.h"
#include "settings_store.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using SteadyClock = std::chrono::steady_clock;

double MillisecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2),
                     values.end());
    return values[values.size() / 2];
}

void WaitUntilExposed(QWidget* dialog) {
    while (!dialog->windowHandle() || !dialog->windowHandle()->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// The customise command, until the dialog is exposed on the screen.
PelnorConfig* OpenDialog(PelnorMod& mod, SettingsStore& store, QWidget& mainWindow) {
    ShowPelnorConfig(mod, store, &mainWindow);
    PelnorConfig* dialog = LoadedPelnorConfig();
    WaitUntilExposed(dialog);
    return dialog;
}

// Registers the control library in the registry the environment names, from a process of its
// own, so that this one loads the library only when the dialog asks for it, as the calendar does.
int RegisterPlimsa() {
    QString error;
    const ComponentLibrary* library =
        LoadComponentLibrary(QCoreApplication::applicationDirPath() + "/libPlimsa.so", &error);
    if (library == nullptr || library->registerServer() != kResultOk) {
        std::fprintf(stderr, "bench_dialogs: %s\n", qUtf8Printable(error));
        return 1;
    }
    return 0;
}

void Unload() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && QByteArray(argv[1]) == "--register") { // into the parent's private registry
        QCoreApplication registering(argc, argv);
        return RegisterPlimsa();
    }
    // A private settings file and registry, so a benchmark never touches the user's.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/data"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/config"));
    QApplication application(argc, argv);
    const int samples = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    if (QProcess::execute(QCoreApplication::applicationFilePath(), {"--register"}) != 0) {
        return 1;
    }

    SystemClock clock;
    PelnorMod mod(clock, home.path());
    SettingsStore store(QString::fromLatin1(kSettingsApplication));
    PelnorMain mainWindow(mod, store, PrimaryScreenMetrics());
    mainWindow.Form_Load();

    QCoreApplication::processEvents(); // the month on the screen

    const auto firstStart = SteadyClock::now();
    OpenDialog(mod, store, mainWindow)->cmdCancel_Click();
    const double firstOpening = MillisecondsSince(firstStart);
    Unload();

    const auto firstDesigStart = SteadyClock::now();
    ShowPelnorDesig(mod);
    WaitUntilExposed(LoadedPelnorDesig());
    const double firstDesigOpening = MillisecondsSince(firstDesigStart);
    LoadedPelnorDesig()->cmdCancel_Click();
    Unload();

    std::vector<double> openings;
    std::vector<double> redraws;
    for (int sample = 0; sample < samples; ++sample) {
        const auto openStart = SteadyClock::now();
        PelnorConfig* dialog = OpenDialog(mod, store, mainWindow);
        openings.push_back(MillisecondsSince(openStart));

        // Alternate the title's colour, so every OK really changes what is drawn.
        dialog->Combo1(0)->setCurrentIndex(sample % 2 == 0 ? 7 : 3);
        const auto okStart = SteadyClock::now();
        dialog->cmdOK_Click();
        QCoreApplication::processEvents(); // the labels painted
        redraws.push_back(MillisecondsSince(okStart));
        Unload();
    }
    std::vector<double> monthChanges;
    for (int sample = 0; sample < samples; ++sample) {
        const auto start = SteadyClock::now();
        mod.LoadHolidays(); // the next-month command, as the menu runs it
        mod.ShowMonthOffset(sample % 2 == 0 ? 1 : -1);
        QCoreApplication::processEvents(); // the labels painted
        monthChanges.push_back(MillisecondsSince(start));
    }
    std::printf("dialogs, %d samples (%s)\n", samples,
                qUtf8Printable(QGuiApplication::platformName()));
    std::printf("  first customise command to dialog shown     %8.2f ms   (target <= 100 ms; loads "
                "it, the control library and the faces)\n",
                firstOpening);
    std::printf("  first month designation to dialog shown     %8.2f ms   (target <= 100 ms)\n",
                firstDesigOpening);
    std::printf("  customise command to dialog shown, median   %8.2f ms   (target < 100 ms)\n",
                Median(openings));
    std::printf("  OK to month redrawn, median                 %8.2f ms   (target < 20 ms)\n",
                Median(redraws));
    std::printf("  next-month command to month redrawn, median %8.2f ms   (target < 16.7 ms, one "
                "frame)\n",
                Median(monthChanges));
    return 0;
}
