#pragma once
// Late-bound calls on a component's object, by member name or by dispatch id, through Qt's
// meta-object system: Q_INVOKABLE methods and Q_PROPERTY properties.
//
// A class declares its dispatch interface with one class info per member,
//     Q_CLASSINFO("DispId:0x68030000", "AnimationStyle")
// and then only those members are reachable (names match regardless of case). A class that
// declares no dispatch ids offers every method and property of its own and of its bases
// below QObject, by name only. Its events are signals, declared the same way:
//     Q_CLASSINFO("EventDispId:0x00000001", "Click")
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <optional>

struct DispatchResult {
    bool ok = false;
    QVariant value; // what a method or property read returned; invalid for void
    QString error;  // why the call did not happen
};

// The dispatch id the object's class declares for a member name, if any.
std::optional<qint32> DispIdOfName(const QObject& object, const QString& name);
// The member name the object's class declares for a dispatch id, if any.
std::optional<QString> NameOfDispId(const QObject& object, qint32 dispId);

// Calls a method with the arguments converted to its parameter types. A parameter taken by
// non-const reference (int&, QString&, ...) hands its changed value back into args.
DispatchResult InvokeMethod(QObject& object, const QString& name, QVariantList& args);
DispatchResult InvokeMethod(QObject& object, const QString& name, QVariantList&& args = {});
DispatchResult InvokeMethod(QObject& object, qint32 dispId, QVariantList& args);
DispatchResult InvokeMethod(QObject& object, qint32 dispId, QVariantList&& args = {});

DispatchResult GetProperty(const QObject& object, const QString& name);
DispatchResult GetProperty(const QObject& object, qint32 dispId);

// Writes a property after converting value to the property's type. A setter cannot return an
// error through Qt's property system, so a class whose setters may refuse a value offers
//     Q_INVOKABLE QString TakeWriteError();
// which hands over (and forgets) why the last write was refused, or an empty text; such a
// refusal comes back from this call.
DispatchResult PutProperty(QObject& object, const QString& name, const QVariant& value);
DispatchResult PutProperty(QObject& object, qint32 dispId, const QVariant& value);

// Connects an event of source, by the name or the event dispatch id its class declares, to a
// slot of the receiver given by its signature, e.g. "AniLabel1_Click()". The slot may take
// fewer arguments than the event carries, never other ones.
DispatchResult ConnectEvent(QObject& source, const QString& eventName, QObject& receiver,
                            const char* slotSignature);
DispatchResult ConnectEvent(QObject& source, qint32 eventDispId, QObject& receiver,
                            const char* slotSignature);
