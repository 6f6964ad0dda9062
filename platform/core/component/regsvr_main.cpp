// pelnor-regsvr: registers a component library's classes in the user's component registry, or
// with -u removes them, by calling the library's own entry point.
#include "component_loader.h"
#include "component_registry.h"
#include "core_log.h"
#include "message_format.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

int Usage() {
    std::fprintf(stderr, "usage: pelnor-regsvr [-u] /absolute/path/to/library.so\n"
                         "  registers the library's classes for the current user;\n"
                         "  -u removes them again\n");
    return kExitUsage;
}

} // namespace

int main(int argc, char* argv[]) {
    UseProgramMessagePrefix("pelnor-regsvr");
    const QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool unregister = arguments.removeAll(QStringLiteral("-u")) > 0;
    if (arguments.size() != 1 || arguments.front().startsWith('-')) {
        return Usage();
    }
    // A name typed on the command line means the file the person sees from where they are;
    // what goes into the registry is the resolved absolute path of what was loaded.
    const QString path = QFileInfo(arguments.front()).absoluteFilePath();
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
