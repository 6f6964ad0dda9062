// Where the calendar's memory goes, stage by stage, in one process built from the program's
// own parts: the month on the screen alone; with the tray icon and its menu; with both dialogs
// loaded hidden; after each dialog was opened once and closed. The first stage prints its
// resident and private totals and the largest mappings (libraries, faces, heap); each later one
// its totals and what grew by 64 KiB or more.
//   memory_stages [largest mappings]   (needs libTrelvo.so and libPlimsa.so beside it)
#include "calendar_settings.h"
#include "clock.h"
#include "component/component_activation.h"
#include "component/component_loader.h"
#include "component/dispatch.h"
#include "pelnor_config.h"
#include "pelnor_desig.h"
#include "pelnor_dummy.h"
#include "pelnor_main.h"
#include "pelnor_mod.h"
#include "process_memory.h"
#include "settings_store.h"
#include "window_handles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

namespace {

const QString kTrayIconClass = QStringLiteral("{cf6b2ed8-e182-486c-8ab5-70f39f688cda}");

// Events for a while, so that what a stage started (painting, the tray's embedding, timers)
// has happened before the memory is read.
void Settle(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

bool Register(const char* fileName) {
    QString error;
    const ComponentLibrary* library =
        LoadComponentLibrary(QCoreApplication::applicationDirPath() + u'/' + fileName, &error);
    if (library == nullptr || library->registerServer() != kResultOk) {
        std::fprintf(stderr, "memory_stages: %s %s\n", fileName, qUtf8Printable(error));
        return false;
    }
    return true;
}

// show() gives the dialog it put on the screen.
template <typename Show> void OpenAndClose(Show&& show) {
    QDialog& dialog = *show();
    while (!dialog.windowHandle() || !dialog.windowHandle()->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    Settle(300);
    dialog.reject();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Totals and growth since the stage before.
class Stages {
public:
    explicit Stages(int largest) : largest_(largest) {}
    void Print(const char* stage) {
        const QString self = QStringLiteral("self");
        if (last_.empty()) {
            PrintMemoryBreakdown(stage, self, largest_);
        } else {
            const MemoryTotals totals = ReadMemoryTotals(self);
            std::printf("%-38s resident %7ld KiB   private %7ld KiB (dirty %ld), grown:\n", stage,
                        totals.rssKiB, totals.privateKiB, totals.dirtyKiB);
            PrintMemoryGrowth(last_, ReadMappingShares(self), 64);
        }
        last_ = ReadMappingShares(self);
    }

private:
    int largest_;
    std::vector<MappingShare> last_;
};

} // namespace

int main(int argc, char* argv[]) {
    // A private settings file and registry, so a benchmark never touches the user's.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/data"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/config"));
    QApplication application(argc, argv);
    const int largest = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    Stages stages(largest);

    // The month alone: the tray's class is not registered yet, so the window puts up no icon.
    QLoggingCategory::setFilterRules(QStringLiteral("pelnor.window.warning=false"));
    SystemClock clock;
    PelnorMod mod(clock, home.path());
    SettingsStore store(QString::fromLatin1(kSettingsApplication));
    PelnorMain mainWindow(mod, store, PrimaryScreenMetrics());
    QElapsedTimer timer;
    timer.start();
    mainWindow.Form_Load();
    std::printf("the window's load step without the tray: %.1f ms\n",
                static_cast<double>(timer.nsecsElapsed()) / 1e6);
    Settle(1000);
    stages.Print("month only");

    if (!Register("libTrelvo.so")) {
        return 1;
    }
    timer.start();
    const Activation tray = CreateObject(kTrayIconClass, &mainWindow);
    QVariantList arguments{WindowHandleOf(&mainWindow), IconHandleOf(mainWindow.windowIcon()),
                           QStringLiteral("VantuPelnor")};
    if (tray.object == nullptr ||
        !InvokeMethod(*tray.object, QStringLiteral("SetIcon"), arguments).ok) {
        std::fprintf(stderr, "memory_stages: no tray icon %s\n", qUtf8Printable(tray.error));
        return 1;
    }
    std::printf("the tray icon put up: %.1f ms\n", static_cast<double>(timer.nsecsElapsed()) / 1e6);
    PelnorDummy menuOwner(mod, mainWindow);
    Settle(1000);
    stages.Print("with the tray icon and its menu");

    if (!Register("libPlimsa.so")) {
        return 1;
    }
    LoadPelnorConfig(mod, store, &mainWindow);
    LoadPelnorDesig(mod);
    Settle(1000);
    stages.Print("with both dialogs loaded hidden");

    OpenAndClose([&] {
        ShowPelnorConfig(mod, store, &mainWindow);
        return LoadedPelnorConfig();
    });
    OpenAndClose([&] {
        ShowPelnorDesig(mod);
        return LoadedPelnorDesig();
    });
    Settle(1000);
    stages.Print("after each dialog was opened once");
    return 0;
}
