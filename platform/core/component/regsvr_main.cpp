// pelnor-regsvr: registers a component library's classes in the user's component registry, or
// with -u removes them, by calling the library's own entry point.
#include "component_loader.h"
#include "component_registry.h"
#include "core_log.h"
#include "message_format.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

int Usage(const QCommandLineParser& parser, const QString& error) {
    if (!error.isEmpty()) {
        std::fprintf(stderr, "pelnor-regsvr: %s\n", qUtf8Printable(error));
    }
    std::fputs(qUtf8Printable(parser.helpText()), stderr);
    return kExitUsage;
}

} // namespace

int main(int argc, char* argv[]) {
    UseProgramMessagePrefix("pelnor-regsvr");
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Registers a component library's classes for the current user."));
    const QCommandLineOption unregisterOption(QStringLiteral("u"),
                                              QStringLiteral("Removes them again."));
    parser.addOption(unregisterOption);
    const QCommandLineOption helpOption = parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("library"),
                                 QStringLiteral("The library file, /path/to/library.so."));
    if (!parser.parse(QCoreApplication::arguments())) {
        return Usage(parser, parser.errorText());
    }
    if (parser.isSet(helpOption)) {
        std::fputs(qUtf8Printable(parser.helpText()), stdout);
        return kExitOk;
    }
    if (parser.positionalArguments().size() != 1) {
        return Usage(parser, QStringLiteral("one library file is needed"));
    }
    const bool unregister = parser.isSet(unregisterOption);
    // A name typed on the command line means the file the person sees from where they are;
    // what goes into the registry is the resolved absolute path of what was loaded.
    const QString path = QFileInfo(parser.positionalArguments().front()).absoluteFilePath();
    QString error;
    const ComponentLibrary* library = LoadComponentLibrary(path, &error);
    if (library == nullptr) {
        qCWarning(lcComponent, "%s", qUtf8Printable(error));
        return kExitFailed;
    }
    const ComResult result = unregister ? library->unregisterServer() : library->registerServer();
    if (!Succeeded(result)) {
        qCWarning(lcComponent, "%s of %s failed (result 0x%08x)",
                  unregister ? "DllUnregisterServer" : "DllRegisterServer",
                  qUtf8Printable(library->path), static_cast<unsigned>(result));
        return kExitFailed;
    }
    std::printf("%s %s %s\n", unregister ? "unregistered" : "registered",
                qUtf8Printable(library->path),
                qUtf8Printable((unregister ? QStringLiteral("from ") : QStringLiteral("in ")) +
                               ComponentRegistry::DefaultFilePath()));
    return kExitOk;
}
