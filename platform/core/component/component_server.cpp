#include "component_server.h"

#include "component_registry.h"
#include "core_log.h"

#include <QFile>
#include <climits>
#include <cstdlib>
#include <dlfcn.h>

namespace {

const QString kApartment = QStringLiteral("Apartment");

const void* AddressOf(ComResult (*entryPoint)()) {
    return reinterpret_cast<const void*>(entryPoint);
}

void Complain(const QString& text) {
    qCWarning(lcComponent, "%s", qUtf8Printable(text));
}

} // namespace

QString LibraryPathOf(const void* address) {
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
    ComponentRegistry registry;
    for (const ServedClass& served : classes) {
        QString error;
        const ClassEntry entry{QString::fromUtf8(served.classId), QString::fromUtf8(served.progId),
                               path, kApartment};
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
    ComResult result = kResultOk;
    for (const ServedClass& served : classes) {
        QString error;
        if (!registry.Unregister(QString::fromUtf8(served.classId), path, &error)) {
            Complain(error);
            result = kErrorRegistration;
        }
    }
    return result;
}

ComResult GetClassObject(std::span<const ServedClass> classes, const char* classId,
                         const char* interfaceId, void** factory) {
    if (factory == nullptr) {
        return kErrorPointer;
    }
    *factory = nullptr;
    if (classId == nullptr || interfaceId == nullptr) {
        return kErrorPointer;
    }
    if (CanonicalClassId(QString::fromUtf8(interfaceId)) !=
        CanonicalClassId(QString::fromLatin1(kClassFactoryInterfaceId))) {
        return kErrorNoInterface;
    }
    const std::optional<QString> wanted = CanonicalClassId(QString::fromUtf8(classId));
    for (const ServedClass& served : classes) {
        if (wanted && CanonicalClassId(QString::fromUtf8(served.classId)) == wanted) {
            *factory = served.factory;
            return kResultOk;
        }
    }
    return kErrorClassNotAvailable;
}

void LiveObjects::Track(QObject* object) {
    if (object == nullptr) {
        return;
    }
    count_.fetch_add(1);
    QObject::connect(object, &QObject::destroyed, [this] { count_.fetch_sub(1); });
}
