// The calendar program's entry: one instance per user, then the main window.
#include "bundled_components.h"
#include "calendar_settings.h"
#include "clock.h"
#include "command_line.h"
#include "desktop_window.h"
#include "font_config_reader.h"
#include "instance_lock.h"
#include "interface_language.h"
#include "message_format.h"
#include "pelnor_config.h"
#include "pelnor_desig.h"
#include "pelnor_dummy.h"
#include "pelnor_main.h"
#include "pelnor_mod.h"
#include "screen_metrics.h"
#include "settings_store.h"
#include "termination_signals.h"
#include "wayland_session.h"
#include "window_log.h"
#include "window_role.h"

#include <QApplication>
#include <QFileInfo>
#include <QStringList>
#include <optional>

int main(int argc, char** argv) {
    UseProgramMessagePrefix("pelnor");
    // Commands are carried out without a display, and beside a running calendar.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const QString programPath = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const CommandLine commandLine = RunCommandLine(arguments, programPath);
    if (commandLine.exitStatus) {
        return *commandLine.exitStatus;
    }
    // Before any window or icon exists: a second start ends here, silently.
    InstanceLock instanceLock(QStringLiteral("pelnor.lock"));
    if (!instanceLock.TryAcquire()) {
        return 0;
    }
    PreferXwaylandInWaylandSession(!commandLine.platform.isEmpty());
    const bool displayGiven =
        !commandLine.display.isEmpty() || (!commandLine.platform.isEmpty() &&
                                           !commandLine.platform.startsWith(QStringLiteral("xcb")));
    if (!displayGiven && !DisplayNamed()) {
        qCWarning(lcWindow, "no display to show the calendar on (DISPLAY is not set)");
        return 1;
    }

    std::optional<DisplayFailureGuard> displayGuard(std::in_place);
    QApplication app(argc, argv);
    displayGuard.reset();
    QApplication::setApplicationName(QStringLiteral("Pelnor"));
    // Only the quit command, closing the calendar's own window, the end of the session and
    // termination signals end the calendar; closing a dialog or the help never does.
    QApplication::setQuitOnLastWindowClosed(false);
    QuitOnTerminationSignals();
    InstallInterfaceLanguage(QCoreApplication::applicationDirPath());
    ExposeMainWindowAsWindow();

    const QString programDir = QCoreApplication::applicationDirPath();
    RegisterBundledComponents(programDir);
    SystemClock clock;
    PelnorMod mod(clock, programDir);
    SettingsStore store(QString::fromLatin1(kSettingsApplication));
    PelnorMain pelnorMain(mod, store, PrimaryScreenMetrics());
    StartReadingFontConfig(); // while the window is placed, backed and shown
    PelnorDummy pelnorDummy(mod, pelnorMain);
    QObject::connect(&pelnorMain, &PelnorMain::PopupMenuRequested, &pelnorDummy,
                     &PelnorDummy::PopUp);
    QObject::connect(&pelnorDummy, &PelnorDummy::DesigRequested, &pelnorDummy,
                     [&mod] { ShowPelnorDesig(mod); });
    QObject::connect(&pelnorDummy, &PelnorDummy::ConfigRequested, &pelnorDummy,
                     [&mod, &store, &pelnorMain] { ShowPelnorConfig(mod, store, &pelnorMain); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &pelnorMain, &PelnorMain::Form_Unload);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &pelnorMain,
                     &PelnorMain::WritePosition);
    // The dialogs and the animated label's library are loaded when the menu first asks for
    // them, not at start: a calendar that runs all day need not hold what it seldom shows, and
    // a dialog loaded then fills itself from the settings and the month of that moment.
    pelnorMain.Form_Load();
    return QApplication::exec();
}
