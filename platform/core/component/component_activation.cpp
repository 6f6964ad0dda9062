/*
 * Turns a class id or ProgID into a live object. A ProgID is first mapped to a class id in the
 * registry. The class id is then made canonical, and the registry gives its library and threading
 * model. The library is loaded, its class factory is fetched and asked for an instance, and the
 * instance's own declared ClassId must match what was asked for. A failing step returns an
 * Activation with no object and a message naming the class and the step.
 */
#include "component_activation.h"

#include "class_factory.h"
#include "component_loader.h"

#include <QMetaClassInfo>
#include <QMetaObject>

namespace {

Activation Failed(QString error) {
    return Activation{nullptr, std::move(error)};
}

} // namespace

// Reads the ClassId entry of the class info and makes it canonical. A missing entry, or a value
// that does not parse, gives an empty string.
QString DeclaredClassId(const QMetaObject& meta) {
    const int index = meta.indexOfClassInfo("ClassId");
    if (index < 0) {
        return {};
    }
    return CanonicalClassId(QString::fromUtf8(meta.classInfo(index).value())).value_or(QString());
}

QString DeclaredClassId(const QObject& object) {
    return DeclaredClassId(*object.metaObject());
}

Activation CreateObjectByClassId(const ComponentRegistry& registry, const QString& classId,
                                 QObject* parent) {
    const std::optional<QString> canonical = CanonicalClassId(classId);
    if (!canonical) {
        return Failed(QStringLiteral("\"%1\" is not a class id").arg(classId));
    }
    const std::optional<ClassEntry> entry = registry.FindClass(*canonical);
    if (!entry) {
        return Failed(QStringLiteral("class %1 is not registered in %2")
                          .arg(*canonical, registry.FilePath()));
    }
    // Every object lives on the thread that created it and is called only there; a library
    // that asks for anything else is not one this host can serve.
    const QLatin1String apartment(kApartmentThreading);
    if (entry->threadingModel.compare(apartment, Qt::CaseInsensitive) != 0) {
        return Failed(QStringLiteral("class %1 asks for threading model \"%2\"; only \"%3\" is "
                                     "supported")
                          .arg(*canonical, entry->threadingModel, apartment));
    }
    QString error;
    // LoadComponentLibrary writes its reason into error, which then becomes part of the message.
    const ComponentLibrary* library = LoadComponentLibrary(entry->libraryPath, &error);
    if (library == nullptr) {
        return Failed(QStringLiteral("class %1: %2").arg(*canonical, error));
    }
    void* factoryPointer = nullptr;
    const ComResult result = library->getClassObject(canonical->toUtf8().constData(),
                                                     kClassFactoryInterfaceId, &factoryPointer);
    if (!Succeeded(result) || factoryPointer == nullptr) {
        // The result prints as eight zero-padded hex digits, so kErrorClassNotAvailable shows as
        // 80040111.
        return Failed(QStringLiteral("%1 has no class factory for %2 (result 0x%3)")
                          .arg(library->path, *canonical)
                          .arg(static_cast<quint32>(result), 8, 16, QLatin1Char('0')));
    }
    // The cast is unchecked because the ABI makes any object handed out for
    // kClassFactoryInterfaceId a ClassFactory.
    QObject* object = static_cast<ClassFactory*>(factoryPointer)->CreateInstance(parent);
    if (object == nullptr) {
        return Failed(QStringLiteral("the class factory of %1 in %2 created no object%3")
                          .arg(*canonical, library->path,
                               parent ? QStringLiteral(" under a %1")
                                            .arg(QLatin1String(parent->metaObject()->className()))
                                      : QString()));
    }
    const QString declared = DeclaredClassId(*object);
    // An object that declares another id, or none, is deleted even when it has a parent, and only
    // the message is returned.
    if (declared != *canonical) {
        const QString className = QLatin1String(object->metaObject()->className());
        delete object;
        return Failed(QStringLiteral("%1 made a %2 declaring class id \"%3\" when %4 was asked "
                                     "for")
                          .arg(library->path, className, declared, *canonical));
    }
    return Activation{object, {}};
}

Activation CreateObjectByProgId(const ComponentRegistry& registry, const QString& progId,
                                QObject* parent) {
    const std::optional<QString> classId = registry.ClassIdOfProgId(progId);
    if (!classId) {
        return Failed(QStringLiteral("ProgID \"%1\" is not registered in %2")
                          .arg(progId, registry.FilePath()));
    }
    return CreateObjectByClassId(registry, *classId, parent);
}

Activation CreateObject(const QString& classIdOrProgId, QObject* parent) {
    const ComponentRegistry registry;
    // Text that parses as a class id is taken as one; anything else is looked up as a ProgID.
    if (CanonicalClassId(classIdOrProgId)) {
        return CreateObjectByClassId(registry, classIdOrProgId, parent);
    }
    return CreateObjectByProgId(registry, classIdOrProgId, parent);
}
