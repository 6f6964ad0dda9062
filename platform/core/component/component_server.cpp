/*
 * Holds the shared bodies of a component library's exported entry points. RegisterServer and
 * UnregisterServer find the library's own file from the address of one of its exported functions,
 * then write or remove a registry entry for each served class. They read the class id and ProgID
 * from the class's meta-object. GetClassObject hands out the factory whose class declares the
 * requested id. LiveObjects keeps the count of created objects that CanUnloadNow reads.
 */
#include "component_server.h"

#include "component_activation.h"
#include "component_registry.h"
#include "core_log.h"

#include <QFile>
#include <QMetaClassInfo>
#include <climits>
#include <cstdlib>
#include <dlfcn.h>

namespace {

// Converts the entry-point function pointer into the plain address that dladdr takes.
const void* AddressOf(ComResult (*entryPoint)()) {
    return reinterpret_cast<const void*>(entryPoint);
}

void Complain(const QString& text) {
    qCWarning(lcComponent, "%s", qUtf8Printable(text));
}

// The ProgID a class declares with Q_CLASSINFO("ProgId", ...); empty when it declares none.
QString DeclaredProgId(const QMetaObject& meta) {
    const int index = meta.indexOfClassInfo("ProgId");
    return index < 0 ? QString() : QString::fromUtf8(meta.classInfo(index).value());
}

} // namespace

// Qt can load a library and find a symbol in it, but not tell which file holds an address.
QString LibraryPathOf(const void* address) {
    // dladdr names the file that holds the address, as the loader was given it. realpath then
    // resolves symbolic links and relative parts into the absolute path that Register requires.
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) {
        return {};
    }
    char resolved[PATH_MAX] = {};
    if (realpath(info.dli_fname, resolved) == nullptr) {
        return {};
    }
    return QFile::decodeName(resolved);
}

ComResult RegisterServer(ComResult (*entryPoint)(), std::span<const ServedClass> classes) {
    const QString path = LibraryPathOf(AddressOf(entryPoint));
    if (path.isEmpty()) {
        Complain(QStringLiteral("a component library cannot find its own file"));
        return kErrorRegistration;
    }
    // Uses the user's default registry file. The first class that fails stops the loop, and
    // classes written before it stay registered.
    ComponentRegistry registry;
    for (const ServedClass& served : classes) {
        const QString classId = DeclaredClassId(*served.meta);
        if (classId.isEmpty()) {
            Complain(QStringLiteral("%1 in %2 declares no valid ClassId")
                         .arg(QLatin1String(served.meta->className()), path));
            return kErrorRegistration;
        }
        QString error;
        const ClassEntry entry{classId, DeclaredProgId(*served.meta), path,
                               QLatin1String(kApartmentThreading)};
        if (!registry.Register(entry, &error)) {
            Complain(error);
            return kErrorRegistration;
        }
    }
    return kResultOk;
}

ComResult UnregisterServer(ComResult (*entryPoint)(), std::span<const ServedClass> classes) {
    const QString path = LibraryPathOf(AddressOf(entryPoint));
    if (path.isEmpty()) {
        Complain(QStringLiteral("a component library cannot find its own file"));
        return kErrorRegistration;
    }
    ComponentRegistry registry;
    // Unlike registration, one failing class does not stop the rest; the result is an error if any
    // class failed.
    ComResult result = kResultOk;
    for (const ServedClass& served : classes) {
        QString error;
        // A class that declares no id passes an empty string, which Unregister rejects as no class
        // id, so it counts as a failure.
        if (!registry.Unregister(DeclaredClassId(*served.meta), path, &error)) {
            Complain(error);
            result = kErrorRegistration;
        }
    }
    return result;
}

ComResult GetClassObject(std::span<const ServedClass> classes, const char* classId,
                         const char* interfaceId, void** factory) {
    // The out pointer is cleared before the remaining checks, so every later failure leaves it
    // null.
    if (factory == nullptr) {
        return kErrorPointer;
    }
    *factory = nullptr;
    if (classId == nullptr || interfaceId == nullptr) {
        return kErrorPointer;
    }
    // Only the class-factory interface is served. Both ids are compared in canonical form, so
    // braces and letter case do not matter.
    if (CanonicalClassId(QString::fromUtf8(interfaceId)) !=
        CanonicalClassId(QString::fromLatin1(kClassFactoryInterfaceId))) {
        return kErrorNoInterface;
    }
    const std::optional<QString> wanted = CanonicalClassId(QString::fromUtf8(classId));
    for (const ServedClass& served : classes) {
        // If classId does not parse, wanted stays empty, no class matches and the result is
        // kErrorClassNotAvailable.
        if (wanted && DeclaredClassId(*served.meta) == *wanted) {
            *factory = served.factory;
            return kResultOk;
        }
    }
    return kErrorClassNotAvailable;
}

// A factory that returned nullptr adds nothing. Each tracked object decrements the count from its
// destroyed signal, so CanUnloadNow sees zero only after every object made so far is gone.
void LiveObjects::Track(QObject* object) {
    if (object == nullptr) {
        return;
    }
    count_.fetch_add(1);
    QObject::connect(object, &QObject::destroyed, [this] { count_.fetch_sub(1); });
}
