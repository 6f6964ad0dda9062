#include "command_line.h"

#include "base_directories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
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

int NotUnderstood(const QString& what) {
    Say(stderr, QStringLiteral("pelnor: %1; %2").arg(what, QLatin1StringView(kKnown)));
    return kExitUsage;
}

int Help(const QString& programPath) {
    const QString name = QFileInfo(programPath).fileName();
    Say(stdout, QStringLiteral("Usage: %1 [--autostart on|off | --version | --help]\n"
                               "A month calendar on the desktop; without options it starts.\n"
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
    QDir().mkpath(QFileInfo(path).absolutePath());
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
    return ConfigHome() + QStringLiteral("/autostart/pelnor.desktop");
}

QString ExecValue(const QString& programPath) {
    // The Exec rules: a literal % doubled; a word with a reserved character in double quotes,
    // where " ` $ and \ take a backslash. Then the rules of every string value: backslash,
    // line breaks and tabs as escapes.
    QString word = programPath;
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

std::optional<int> RunCommandLine(const QStringList& arguments, const QString& programPath) {
    if (arguments.isEmpty()) {
        return std::nullopt;
    }
    QStringList words = arguments;
    const QString autostart = QStringLiteral("--autostart");
    if (words.front().startsWith(autostart + u'=')) { // "--autostart=on" as "--autostart on"
        words.insert(1, words.front().mid(autostart.size() + 1));
        words.front() = autostart;
    }
    const QString command = words.takeFirst();
    if (command == autostart) {
        if (words == QStringList{QStringLiteral("on")}) {
            return AutostartOn(programPath);
        }
        if (words == QStringList{QStringLiteral("off")}) {
            return AutostartOff();
        }
        return NotUnderstood(
            QStringLiteral("--autostart takes on or off") +
            (words.isEmpty() ? QString() : QStringLiteral(", not \"%1\"").arg(words.join(u' '))));
    }
    const bool help = command == QStringLiteral("--help") || command == QStringLiteral("-h");
    if (!help && command != QStringLiteral("--version")) {
        return NotUnderstood(QStringLiteral("unknown option \"%1\"").arg(command));
    }
    if (!words.isEmpty()) {
        return NotUnderstood(
            QStringLiteral("unexpected \"%1\" after %2").arg(words.front(), command));
    }
    if (help) {
        return Help(programPath);
    }
    Say(stdout, QStringLiteral("Pelnor %1").arg(QLatin1StringView(PELNOR_VERSION)));
    return kExitDone;
}
