#include "component_loader.h"

#include "library_trust.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <dlfcn.h>
#include <map>
#include <memory>

namespace {

struct LibraryTable {
    QMutex mutex;
    std::map<QString, std::unique_ptr<ComponentLibrary>> loaded;
};

LibraryTable& Table() {
    static LibraryTable table;
    return table;
}

template <typename Fn> bool Resolve(void* handle, const char* name, Fn* out) {
    void* symbol = dlsym(handle, name);
    if (symbol == nullptr) {
        return false;
    }
    *out = reinterpret_cast<Fn>(symbol);
    return true;
}

} // namespace

const ComponentLibrary* LoadComponentLibrary(const QString& path, QString* error) {
    const TrustVerdict verdict = CheckLibraryTrust(path);
    if (!verdict.trusted) {
        if (error) {
            *error = verdict.reason;
        }
        return nullptr;
    }
    LibraryTable& table = Table();
    const QMutexLocker lock(&table.mutex);
    if (const auto found = table.loaded.find(verdict.canonicalPath); found != table.loaded.end()) {
        return found->second.get();
    }
    // Exactly the checked file: a name with a slash never goes through the search path. Not
    // QLibrary, which first tries a CPU-specific variant beside the name it is given (Qt 6.4 on
    // a Haswell or later CPU: <folder>/haswell/<name>), a file the trust check never saw.
    void* handle =
        dlopen(QFile::encodeName(verdict.canonicalPath).constData(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        if (error) {
            const char* why = dlerror();
            *error = QStringLiteral("cannot load %1: %2")
                         .arg(verdict.canonicalPath,
                              why ? QString::fromLocal8Bit(why) : QStringLiteral("unknown error"));
        }
        return nullptr;
    }
    auto library = std::make_unique<ComponentLibrary>();
    library->path = verdict.canonicalPath;
    const struct {
        const char* name;
        bool found;
    } entries[] = {
        {"DllRegisterServer", Resolve(handle, "DllRegisterServer", &library->registerServer)},
        {"DllUnregisterServer", Resolve(handle, "DllUnregisterServer", &library->unregisterServer)},
        {"DllGetClassObject", Resolve(handle, "DllGetClassObject", &library->getClassObject)},
        {"DllCanUnloadNow", Resolve(handle, "DllCanUnloadNow", &library->canUnloadNow)},
    };
    for (const auto& entry : entries) {
        if (!entry.found) {
            // Its initialisers have run and may have left pointers into it behind, so the
            // library stays loaded; it just never serves as a component.
            if (error) {
                *error = QStringLiteral("%1 is not a component library: it exports no %2")
                             .arg(verdict.canonicalPath, QLatin1String(entry.name));
            }
            return nullptr;
        }
    }
    return table.loaded.emplace(verdict.canonicalPath, std::move(library)).first->second.get();
}
