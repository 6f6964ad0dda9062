// Any argument list and any program path on the command line: the answer is to start the
// calendar or one of the three exit statuses, and the autostart entry is left as it was, removed,
// or written as exactly the entry for that program (its Exec value one line, whatever the path
// holds). The entry lives under a temporary XDG_CONFIG_HOME of the run's own.
#include "command_line.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

std::optional<QByteArray> Entry() {
    QFile file(AutostartEntryPath());
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

[[noreturn]] void Fail(const char* what, const QStringList& arguments, const QString& program) {
    std::fprintf(stderr, "%s\nprogram: %s\narguments:", what,
                 qPrintable(program.toUtf8().toPercentEncoding()));
    for (const QString& argument : arguments) {
        std::fprintf(stderr, " [%s]", qPrintable(argument.toUtf8().toPercentEncoding()));
    }
    std::fprintf(stderr, "\n");
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first byte says whether an entry is there before; the rest, split at NUL, is the
    // program's path and then its arguments.
    if (size == 0) {
        return 0;
    }
    const bool entryBefore = (data[0] & 1) != 0;
    const QStringList parts =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1))
            .split(QChar(0));
    const QString program = parts.front();
    const QStringList arguments = parts.mid(1);

    const QString path = AutostartEntryPath();
    QFile::remove(path);
    const QByteArray earlier = "[Desktop Entry]\nExec=earlier\n";
    if (entryBefore) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(earlier) != earlier.size()) {
            std::abort();
        }
    }

    const CommandLine line = RunCommandLine(arguments, program);
    if (line.exitStatus && (*line.exitStatus < 0 || *line.exitStatus > 2)) {
        Fail("an exit status outside 0, 1 and 2", arguments, program);
    }
    const std::optional<QByteArray> after = Entry();
    const bool asBefore = entryBefore ? after == earlier : !after.has_value();
    if (!asBefore && line.exitStatus != 0) {
        Fail("the entry changed, but the command did not succeed", arguments, program);
    }
    if (!line.exitStatus && !asBefore) {
        Fail("the entry changed, and the calendar is to start", arguments, program);
    }
    if (after && !asBefore && *after != AutostartEntry(program)) {
        Fail("an entry written that is not the program's", arguments, program);
    }
    if (after && after->count('\n') != (asBefore ? earlier.count('\n') : 8)) {
        Fail("an entry of other lines than its eight", arguments, program);
    }
    return 0;
}
