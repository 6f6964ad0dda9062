/*
 * Parses the arguments with QCommandLineParser and either carries out one command or returns the
 * platform and display values for the calendar's start. Qt's own options are registered hidden, so
 * the parser accepts them. When several commands are given, help is carried out first, then
 * version, then autostart. Every refusal goes through NotUnderstood with status 2, and autostart
 * writes or removes one desktop entry whose Exec line ExecValue escapes.
 */
#include "command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kExitDone = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

constexpr char kKnown[] = "known: --help, --version, --autostart on|off";

void Say(std::FILE* stream, const QString& text) {
    std::fprintf(stream, "%s\n", qUtf8Printable(text));
}

// Prints one line to stderr, for example pelnor: unexpected "foo"; known: --help, --version,
// --autostart on|off, and gives the usage status 2.
int NotUnderstood(const QString& what) {
    Say(stderr, QStringLiteral("pelnor: %1; %2").arg(what, QLatin1StringView(kKnown)));
    return kExitUsage;
}

int Help(const QString& programPath) {
    const QString name = QFileInfo(programPath).fileName();
    Say(stdout,
        QStringLiteral("Usage: %1 [--autostart on|off | --version | --help]\n"
                       "A month calendar on the desktop; without these options it starts.\n"
                       "Qt's standard options (-platform, -display, -style, -session, ...)\n"
                       "go to Qt.\n"
                       "  --autostart on   start the calendar with the desktop session\n"
                       "                   (writes %2)\n"
                       "  --autostart off  no longer start it with the session\n"
                       "  --version        show the version\n"
                       "  --help           show this text")
            .arg(name, AutostartEntryPath()));
    return kExitDone;
}

int AutostartOn(const QString& programPath) {
    const QString path = AutostartEntryPath();
    // The autostart folder may not exist yet in a fresh config home.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file and renames it on commit, so an existing entry is
    // either replaced whole or left as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(AutostartEntry(programPath)) < 0 ||
        !file.commit()) {
        Say(stderr, QStringLiteral("pelnor: cannot write %1: %2").arg(path, file.errorString()));
        return kExitFailed;
    }
    Say(stdout, QStringLiteral("the calendar starts with the session: %1").arg(path));
    return kExitDone;
}

int AutostartOff() {
    const QString path = AutostartEntryPath();
    QFile file(path);
    // exists() follows links, so without the isSymLink check a link whose target is gone would
    // count as absent and be left behind; an entry that is already gone counts as done.
    if (!file.exists() && !QFileInfo(path).isSymLink()) {
        Say(stdout, QStringLiteral("there was no autostart entry %1").arg(path));
        return kExitDone;
    }
    if (!file.remove()) {
        Say(stderr, QStringLiteral("pelnor: cannot remove %1: %2").arg(path, file.errorString()));
        return kExitFailed;
    }
    Say(stdout,
        QStringLiteral("the calendar no longer starts with the session: %1 removed").arg(path));
    return kExitDone;
}

} // namespace

QString AutostartEntryPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/pelnor.desktop");
}

// Example: /opt/a b\c holds a space, so it is quoted with its backslash escaped; the string pass
// then doubles both backslashes, giving "/opt/a b\\\\c". /x%y has no reserved character and
// becomes /x%%y without quotes.
QString ExecValue(const QString& programPath) {
    // The Exec rules: a literal % doubled; a word with a reserved character in double quotes,
    // where " ` $ and \ take a backslash. Then the rules of every string value: backslash,
    // line breaks and tabs as escapes.
    QString word = programPath;
    // Doubled first, and since % is not reserved, it never makes the word quoted on its own.
    word.replace(u'%', QStringLiteral("%%"));
    static const QString reserved = QStringLiteral(" \t\n\r\"'\\><~|&;$*?#()`");
    const bool quote =
        std::any_of(word.cbegin(), word.cend(), [](QChar c) { return reserved.contains(c); });
    if (quote) {
        QString quoted;
        for (const QChar c : word) {
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') {
                quoted += u'\\';
            }
            quoted += c;
        }
        word = u'"' + quoted + u'"';
    }
    QString value;
    // This pass runs after quoting, so the backslashes that quoting added are escaped again.
    for (const QChar c : word) {
        if (c == u'\\') {
            value += QStringLiteral("\\\\");
        } else if (c == u'\n') {
            value += QStringLiteral("\\n");
        } else if (c == u'\t') {
            value += QStringLiteral("\\t");
        } else if (c == u'\r') {
            value += QStringLiteral("\\r");
        } else {
            value += c;
        }
    }
    return value;
}

// arg does not re-read the substituted text, so a %% in the Exec value is written as it stands.
QByteArray AutostartEntry(const QString& programPath) {
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Pelnor\n"
                          "Comment=Month calendar on the desktop\n"
                          "Exec=%1\n"
                          "Icon=pelnor\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(ExecValue(programPath))
        .toUtf8();
}

namespace {

// Qt's own options (QCoreApplication, QGuiApplication, QApplication and the X11 platform), with
// or without a value; the application object takes them from argv itself.
const QStringList kQtOptionsWithValue = {
    QStringLiteral("platform"),      QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"), QStringLiteral("plugin"),
    QStringLiteral("qmljsdebugger"), QStringLiteral("qwindowgeometry"),
    QStringLiteral("qwindowicon"),   QStringLiteral("qwindowtitle"),
    QStringLiteral("geometry"),      QStringLiteral("title"),
    QStringLiteral("icon"),          QStringLiteral("session"),
    QStringLiteral("style"),         QStringLiteral("stylesheet"),
    QStringLiteral("display"),       QStringLiteral("name"),
    QStringLiteral("visual")};
// Registered as options without a value, so for instance -reverse is accepted rather than reported
// as unknown.
const QStringList kQtFlags = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                              QStringLiteral("nograb"), QStringLiteral("dograb"),
                              QStringLiteral("testability")};

// The word of arguments that named the option, as typed ("-bogus", "--bogus=1").
QString WordOf(const QStringList& arguments, const QString& name) {
    for (const QString& word : arguments) {
        QStringView bare(word);
        while (bare.startsWith(u'-')) {
            bare = bare.sliced(1);
        }
        const qsizetype equals = bare.indexOf(u'=');
        if (word.startsWith(u'-') && (equals < 0 ? bare : bare.first(equals)) == name) {
            return word;
        }
    }
    return QStringLiteral("--") + name;
}

} // namespace

CommandLine RunCommandLine(const QStringList& arguments, const QString& programPath) {
    QCommandLineParser parser;
    // Qt's options are single words after one dash ("-session"); ours are written with two.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption autostart(QStringLiteral("autostart"), QString(),
                                       QStringLiteral("on|off"));
    parser.addOptions({help, version, autostart});
    for (const QString& name : kQtOptionsWithValue) {
        QCommandLineOption option(name, QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const QString& name : kQtFlags) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    CommandLine line;
    // parse treats the first element as the program name, so programPath is put in front.
    if (!parser.parse(QStringList{programPath} + arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            // The first unknown option is reported in the form the user typed it.
            line.exitStatus = NotUnderstood(
                QStringLiteral("unknown option \"%1\"").arg(WordOf(arguments, unknown.front())));
        } else if (arguments.constLast() == WordOf(arguments, QStringLiteral("autostart"))) {
            line.exitStatus = NotUnderstood(QStringLiteral("--autostart takes on or off"));
        } else {
            // Qt's message is fitted to the pelnor: prefix, with its trailing full stop dropped
            // and its first letter lowered.
            QString error = parser.errorText(); // a value missing after one of Qt's options
            if (error.endsWith(u'.')) {
                error.chop(1);
            }
            if (!error.isEmpty()) {
                error[0] = error[0].toLower();
            }
            line.exitStatus = NotUnderstood(error);
        }
        return line;
    }
    // No positional arguments are declared, so pelnor foo ends with unexpected "foo" and status 2.
    if (!parser.positionalArguments().isEmpty()) {
        line.exitStatus = NotUnderstood(
            QStringLiteral("unexpected \"%1\"").arg(parser.positionalArguments().front()));
        return line;
    }
    // The order decides when several commands are given: --help --version only prints the help.
    if (parser.isSet(help)) {
        line.exitStatus = Help(programPath);
    } else if (parser.isSet(version)) {
        Say(stdout, QStringLiteral("Pelnor %1").arg(QLatin1StringView(PELNOR_VERSION)));
        line.exitStatus = kExitDone;
    } else if (parser.isSet(autostart)) {
        const QString state = parser.value(autostart);
        // Compared exactly, so On or ON is refused with the usage status.
        if (state == QStringLiteral("on")) {
            line.exitStatus = AutostartOn(programPath);
        } else if (state == QStringLiteral("off")) {
            line.exitStatus = AutostartOff();
        } else {
            line.exitStatus =
                NotUnderstood(QStringLiteral("--autostart takes on or off, not \"%1\"").arg(state));
        }
    }
    // Read on every path that gets this far, whether or not a command set exitStatus.
    line.platform = parser.value(QStringLiteral("platform"));
    line.display = parser.value(QStringLiteral("display"));
    return line;
}
