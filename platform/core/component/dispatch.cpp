/*
 * Gives late-bound access to QObjects: calling methods, reading and writing properties and
 * connecting events, either by name or by dispatch id. Dispatch ids come from Q_CLASSINFO entries
 * whose keys begin with "DispId:" or "EventDispId:" and whose value is the member name. A by-id
 * call maps the id to that name and then takes the by-name path. Names are matched ignoring case,
 * and any access from a thread other than the object's own is refused. Every failure returns a
 * DispatchResult carrying a message rather than throwing.
 */
#include "dispatch.h"

#include <QMetaClassInfo>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <QThread>
#include <vector>

namespace {

const QLatin1String kDispIdPrefix("DispId:");
const QLatin1String kEventDispIdPrefix("EventDispId:");

QString ClassName(const QObject& object) {
    return QLatin1String(object.metaObject()->className());
}

// Prints the id as eight hex digits after "0x". The id is read as unsigned, so -1 shows as
// 0xffffffff.
QString HexId(qint32 dispId) {
    return QStringLiteral("0x%1").arg(static_cast<quint32>(dispId), 8, 16, QLatin1Char('0'));
}

struct DeclaredMember {
    qint32 dispId = 0;
    QString name;
};

// The text after the prefix is parsed with base 0, so "DispId:0x10" and "DispId:16" both give 16,
// and keys whose suffix does not parse are skipped. The unsigned value is cast to qint32, so ids
// above 0x7fffffff become negative. Members keep class-info order, which decides which duplicate
// wins in later lookups.
std::vector<DeclaredMember> DeclaredMembers(const QMetaObject& meta,
                                            QLatin1String prefix = kDispIdPrefix) {
    std::vector<DeclaredMember> members;
    for (int i = 0; i < meta.classInfoCount(); ++i) {
        const QMetaClassInfo info = meta.classInfo(i);
        const QString key = QString::fromLatin1(info.name());
        if (!key.startsWith(prefix)) {
            continue;
        }
        bool ok = false;
        const quint32 id = key.mid(prefix.size()).toUInt(&ok, 0);
        if (ok) {
            members.push_back({static_cast<qint32>(id), QString::fromUtf8(info.value())});
        }
    }
    return members;
}

// The exact member name behind a name the caller used, or nothing when the interface has no
// such member. Case differences are forgiven, as late-bound callers expect.
std::optional<QString> InterfaceName(const QObject& object, const QString& name) {
    const std::vector<DeclaredMember> declared = DeclaredMembers(*object.metaObject());
    // A class that declares any dispatch id exposes only those names. Its other methods and
    // properties are unreachable here even when they exist.
    if (!declared.empty()) {
        for (const DeclaredMember& member : declared) {
            if (member.name.compare(name, Qt::CaseInsensitive) == 0) {
                return member.name;
            }
        }
        return std::nullopt;
    }
    const QMetaObject* meta = object.metaObject();
    // Starting after QObject's own members keeps inherited methods such as deleteLater out of
    // reach. Methods are searched before properties, so a method wins when both names match
    // ignoring case.
    const int firstOwn = QObject::staticMetaObject.methodCount();
    for (int i = firstOwn; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        const QString methodName = QString::fromLatin1(method.name());
        if (method.methodType() != QMetaMethod::Signal &&
            methodName.compare(name, Qt::CaseInsensitive) == 0) {
            return methodName;
        }
    }
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QString propertyName = QString::fromLatin1(meta->property(i).name());
        if (propertyName.compare(name, Qt::CaseInsensitive) == 0) {
            return propertyName;
        }
    }
    return std::nullopt;
}

// ok is false and the value invalid whenever an error text is set.
DispatchResult Failure(QString error) {
    return DispatchResult{false, {}, std::move(error)};
}

// Objects of an apartment-threaded class are only ever touched from their own thread.
std::optional<QString> WrongThread(const QObject& object, const QString& member) {
    // Compares the object's current thread affinity with the caller's, so an object moved with
    // moveToThread is served only on its new thread.
    if (object.thread() != QThread::currentThread()) {
        return QStringLiteral("%1.%2 called from a thread other than the object's own")
            .arg(ClassName(object), member);
    }
    return std::nullopt;
}

// The message is written only when the id is unknown.
std::optional<QString> MemberOfDispId(const QObject& object, qint32 dispId, QString* error) {
    std::optional<QString> name = NameOfDispId(object, dispId);
    if (!name) {
        *error = QStringLiteral("%1 has no member with dispatch id %2")
                     .arg(ClassName(object), HexId(dispId));
    }
    return name;
}

// The property behind a member of the class's interface, on the object's own thread; or why
// there is none.
std::optional<QMetaProperty> FindProperty(const QObject& object, const QString& name,
                                          QString* error) {
    // Resolves case first, then checks the thread, then requires the name to be a property. A name
    // that resolves to a method therefore fails with "is not a property".
    const std::optional<QString> member = InterfaceName(object, name);
    if (!member) {
        *error = QStringLiteral("%1 has no member \"%2\"").arg(ClassName(object), name);
        return std::nullopt;
    }
    if (const std::optional<QString> wrong = WrongThread(object, *member)) {
        *error = *wrong;
        return std::nullopt;
    }
    const QMetaObject* meta = object.metaObject();
    // indexOfProperty matches names exactly, which is why the case-corrected name from
    // InterfaceName is used.
    const int index = meta->indexOfProperty(member->toLatin1().constData());
    if (index < 0) {
        *error = QStringLiteral("%1.%2 is not a property").arg(ClassName(object), *member);
        return std::nullopt;
    }
    return meta->property(index);
}

} // namespace

// Only declared ids are searched: a class with no DispId class info gives nothing for every name.
// With duplicate names, the first declared entry wins.
std::optional<qint32> DispIdOfName(const QObject& object, const QString& name) {
    for (const DeclaredMember& member : DeclaredMembers(*object.metaObject())) {
        if (member.name.compare(name, Qt::CaseInsensitive) == 0) {
            return member.dispId;
        }
    }
    return std::nullopt;
}

// When two names share one id, the first declared entry wins.
std::optional<QString> NameOfDispId(const QObject& object, qint32 dispId) {
    for (const DeclaredMember& member : DeclaredMembers(*object.metaObject())) {
        if (member.dispId == dispId) {
            return member.name;
        }
    }
    return std::nullopt;
}

DispatchResult InvokeMethod(QObject& object, const QString& name, QVariantList& args) {
    const std::optional<QString> member = InterfaceName(object, name);
    if (!member) {
        return Failure(QStringLiteral("%1 has no member \"%2\"").arg(ClassName(object), name));
    }
    if (const std::optional<QString> wrong = WrongThread(object, *member)) {
        return Failure(*wrong);
    }
    const QMetaObject* meta = object.metaObject();
    const QByteArray wanted = member->toLatin1();
    std::optional<QMetaMethod> method;
    // Stays -1 when no non-signal method has the name. Otherwise it holds the parameter count of
    // the last same-named overload examined, for use in the error message.
    int foundCount = -1;
    // The first overload whose parameter count equals the argument count is chosen. Types are not
    // compared, so among overloads with equal counts the first in meta-object order is called.
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod candidate = meta->method(i);
        if (candidate.name() != wanted || candidate.methodType() == QMetaMethod::Signal) {
            continue;
        }
        foundCount = candidate.parameterCount();
        if (candidate.parameterCount() == args.size()) {
            method = candidate;
            break;
        }
    }
    if (!method) {
        if (foundCount < 0) {
            return Failure(QStringLiteral("%1.%2 is not a method").arg(ClassName(object), *member));
        }
        return Failure(QStringLiteral("%1.%2 takes %3 argument(s), %4 given")
                           .arg(ClassName(object), *member)
                           .arg(foundCount)
                           .arg(args.size()));
    }

    // argv[0] receives the return value, argv[i + 1] points at argument i in its parameter
    // type; a by-reference parameter then writes straight into that storage.
    const qsizetype count = args.size();
    std::vector<QVariant> storage(static_cast<size_t>(count));
    std::vector<bool> byReference(static_cast<size_t>(count), false);
    std::vector<void*> argv(static_cast<size_t>(count) + 1, nullptr);
    for (qsizetype i = 0; i < count; ++i) {
        const size_t at = static_cast<size_t>(i);
        QByteArray typeName = method->parameterTypeName(static_cast<int>(i));
        // A parameter declared as T& is looked up as T and marked so that its value is copied back
        // into args after the call.
        if (typeName.endsWith('&')) {
            typeName.chop(1);
            byReference[at] = true;
        }
        // A type unknown to the meta-type system cannot be built into a QVariant, so the call is
        // refused before anything is invoked.
        const QMetaType type = QMetaType::fromName(typeName);
        if (!type.isValid()) {
            return Failure(QStringLiteral("%1.%2: parameter %3 has type %4, which cannot be passed")
                               .arg(ClassName(object), *member)
                               .arg(i + 1)
                               .arg(QString::fromLatin1(typeName)));
        }
        QVariant converted = args[i];
        // Converts only when the type differs. A failed conversion, for example the text "abc" to
        // int, aborts the call before anything is invoked.
        if (converted.metaType() != type && !converted.convert(type)) {
            return Failure(QStringLiteral("%1.%2: argument %3 (%4) cannot become %5")
                               .arg(ClassName(object), *member)
                               .arg(i + 1)
                               .arg(args[i].toString(), QString::fromLatin1(typeName)));
        }
        storage[at] = std::move(converted);
        // storage is sized once, before the loop, and never grows, so the data() pointers
        // collected in argv stay valid until metacall.
        argv[at + 1] = storage[at].data();
    }
    const QMetaType returnType = method->returnMetaType();
    QVariant returned;
    // For a void method argv[0] stays null and the result holds an invalid QVariant. Otherwise a
    // default-constructed value of the return type receives the result.
    if (returnType.isValid() && returnType.id() != QMetaType::Void) {
        returned = QVariant(returnType);
        argv[0] = returned.data();
    }
    // A negative result means some class in the meta-object chain handled the call. A non-negative
    // result means no class ran the method.
    const int left = QMetaObject::metacall(&object, QMetaObject::InvokeMetaMethod,
                                           method->methodIndex(), argv.data());
    if (left >= 0) {
        return Failure(QStringLiteral("%1.%2 was not called").arg(ClassName(object), *member));
    }
    // Only by-reference arguments are written back, now holding the parameter's type. By-value
    // entries in args keep the caller's original values.
    for (qsizetype i = 0; i < count; ++i) {
        if (byReference[static_cast<size_t>(i)]) {
            args[i] = storage[static_cast<size_t>(i)];
        }
    }
    return DispatchResult{true, returned, {}};
}

// Lets callers pass a temporary list; any by-reference results are then discarded with it.
DispatchResult InvokeMethod(QObject& object, const QString& name, QVariantList&& args) {
    return InvokeMethod(object, name, args);
}

// The id is first turned into its declared name, which then goes through the same case and thread
// checks as a by-name call.
DispatchResult InvokeMethod(QObject& object, qint32 dispId, QVariantList& args) {
    QString error;
    const std::optional<QString> name = MemberOfDispId(object, dispId, &error);
    return name ? InvokeMethod(object, *name, args) : Failure(error);
}

DispatchResult InvokeMethod(QObject& object, qint32 dispId, QVariantList&& args) {
    return InvokeMethod(object, dispId, args);
}

DispatchResult GetProperty(const QObject& object, const QString& name) {
    QString error;
    const std::optional<QMetaProperty> property = FindProperty(object, name, &error);
    if (!property) {
        return Failure(error);
    }
    // A write-only property is refused here, before read is attempted.
    if (!property->isReadable()) {
        return Failure(
            QStringLiteral("%1.%2 cannot be read").arg(ClassName(object), property->name()));
    }
    QVariant value = property->read(&object);
    // An invalid QVariant from read counts as a failure, so a getter can report that it has no
    // value.
    if (!value.isValid()) {
        return Failure(
            QStringLiteral("%1.%2 gave no value").arg(ClassName(object), property->name()));
    }
    return DispatchResult{true, std::move(value), {}};
}

DispatchResult GetProperty(const QObject& object, qint32 dispId) {
    QString error;
    const std::optional<QString> name = MemberOfDispId(object, dispId, &error);
    return name ? GetProperty(object, *name) : Failure(error);
}

DispatchResult PutProperty(QObject& object, const QString& name, const QVariant& value) {
    QString error;
    const std::optional<QMetaProperty> property = FindProperty(object, name, &error);
    if (!property) {
        return Failure(error);
    }
    const QMetaObject* meta = object.metaObject();
    const QString member = QLatin1String(property->name());
    if (!property->isWritable()) {
        return Failure(QStringLiteral("%1.%2 is read-only").arg(ClassName(object), member));
    }
    QVariant converted = value;
    // Follows the same conversion rule as method arguments: only a value of a different type is
    // converted.
    if (converted.metaType() != property->metaType() && !converted.convert(property->metaType())) {
        return Failure(QStringLiteral("%1.%2: the value %3 cannot become %4")
                           .arg(ClassName(object), member, value.toString(),
                                QLatin1String(property->typeName())));
    }
    // write returning false covers both a missing setter and a setter that refuses the value.
    if (!property->write(&object, converted)) {
        return Failure(QStringLiteral("%1.%2 refused the value %3")
                           .arg(ClassName(object), member, value.toString()));
    }
    // A class may expose TakeWriteError() returning QString. After each accepted write it is
    // called directly on the object, and non-empty text turns the write into a failure carrying
    // that text. Classes without it succeed on write alone.
    const int takeError = meta->indexOfMethod("TakeWriteError()");
    if (takeError >= 0) {
        QString refusal;
        if (!meta->method(takeError).invoke(&object, Qt::DirectConnection,
                                            Q_RETURN_ARG(QString, refusal))) {
            return Failure(QStringLiteral("%1.%2 was written, but whether it took is unknown: "
                                          "%1.TakeWriteError() cannot be called")
                               .arg(ClassName(object), member));
        }
        if (!refusal.isEmpty()) {
            return Failure(refusal);
        }
    }
    return DispatchResult{true, {}, {}};
}

DispatchResult PutProperty(QObject& object, qint32 dispId, const QVariant& value) {
    QString error;
    const std::optional<QString> name = MemberOfDispId(object, dispId, &error);
    return name ? PutProperty(object, *name, value) : Failure(error);
}

DispatchResult ConnectEvent(QObject& source, const QString& eventName, QObject& receiver,
                            const char* slotSignature) {
    const std::vector<DeclaredMember> events =
        DeclaredMembers(*source.metaObject(), kEventDispIdPrefix);
    std::optional<QString> declared;
    // There is no break, so when two events differ only in case the last declared match is used.
    for (const DeclaredMember& event : events) {
        if (event.name.compare(eventName, Qt::CaseInsensitive) == 0) {
            declared = event.name;
        }
    }
    if (!declared) {
        return Failure(QStringLiteral("%1 has no event \"%2\"").arg(ClassName(source), eventName));
    }
    const QMetaObject* sourceMeta = source.metaObject();
    std::optional<QMetaMethod> signal;
    // Searches from index 0, so inherited signals count too. It takes the first signal with the
    // declared name, whatever its parameters.
    for (int i = 0; i < sourceMeta->methodCount(); ++i) {
        const QMetaMethod candidate = sourceMeta->method(i);
        if (candidate.methodType() == QMetaMethod::Signal &&
            candidate.name() == declared->toLatin1()) {
            signal = candidate;
            break;
        }
    }
    if (!signal) {
        return Failure(QStringLiteral("%1 declares the event %2 but has no such signal")
                           .arg(ClassName(source), *declared));
    }
    // Normalising lets callers write "onChanged(const QString &)" and still find the slot
    // registered as "onChanged(QString)".
    const QByteArray normalized = QMetaObject::normalizedSignature(slotSignature);
    const int slotIndex = receiver.metaObject()->indexOfMethod(normalized.constData());
    if (slotIndex < 0) {
        return Failure(QStringLiteral("%1 has no slot %2")
                           .arg(ClassName(receiver), QString::fromLatin1(normalized)));
    }
    const QMetaMethod slot = receiver.metaObject()->method(slotIndex);
    // Requires the slot's parameters to match a leading part of the signal's, so a mismatch is
    // reported with its own message before any connection is tried.
    if (!QMetaObject::checkConnectArgs(*signal, slot)) {
        return Failure(QStringLiteral("%1 cannot receive %2.%3")
                           .arg(QString::fromLatin1(normalized), ClassName(source),
                                QString::fromLatin1(signal->methodSignature())));
    }
    if (!QObject::connect(&source, *signal, &receiver, slot)) {
        return Failure(
            QStringLiteral("%1.%2 could not be connected").arg(ClassName(source), *declared));
    }
    return DispatchResult{true, {}, {}};
}

DispatchResult ConnectEvent(QObject& source, qint32 eventDispId, QObject& receiver,
                            const char* slotSignature) {
    // Matches ids exactly and takes the first declared event. It then connects by name, which
    // scans the class info again.
    for (const DeclaredMember& event : DeclaredMembers(*source.metaObject(), kEventDispIdPrefix)) {
        if (event.dispId == eventDispId) {
            return ConnectEvent(source, event.name, receiver, slotSignature);
        }
    }
    return Failure(QStringLiteral("%1 has no event with dispatch id %2")
                       .arg(ClassName(source), HexId(eventDispId)));
}
