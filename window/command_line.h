#pragma once
// The program's command line: --help, --version and --autostart on|off are carried out here and
// end the program; Qt's standard options (-platform, -display, -style, -session, ...) are left
// to the application object; anything else is refused.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

struct CommandLine {
    // Set when the program is to end with it: 0 done, 1 failed, 2 an argument not understood.
    std::optional<int> exitStatus;
    // Where Qt is told to show the calendar; empty when not given.
    QString platform;
    QString display;
};

// Carries out the command in arguments (argv without the program name) for the program at
// programPath, writing what it has to say to stdout or stderr. Without a command the calendar
// starts, with Qt's options as given.
CommandLine RunCommandLine(const QStringList& arguments, const QString& programPath);

// The user's XDG autostart entry for the calendar: <config home>/autostart/pelnor.desktop.
QString AutostartEntryPath();

// The autostart entry that starts the program at programPath with the session.
QByteArray AutostartEntry(const QString& programPath);

// programPath as the one word of a desktop entry's Exec value, quoted and escaped as desktop
// entries require.
QString ExecValue(const QString& programPath);
