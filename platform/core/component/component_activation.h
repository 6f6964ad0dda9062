#pragma once
// Creating an object of a registered component class, by class id or by ProgID.
#include "component_registry.h"

#include <QObject>
#include <QString>

struct Activation {
    QObject* object = nullptr; // owned by the parent given, or by the caller without one
    QString error;             // why there is no object
};

// Looks the class up in the registry, loads exactly the registered absolute library path
// after the trust check, asks the library's class factory for an instance under parent and
// checks that the instance declares the class id asked for (Q_CLASSINFO "ClassId").
Activation CreateObjectByClassId(const ComponentRegistry& registry, const QString& classId,
                                 QObject* parent = nullptr);
Activation CreateObjectByProgId(const ComponentRegistry& registry, const QString& progId,
                                QObject* parent = nullptr);

// The same against the user's registry; text in class id form is a class id, else a ProgID.
Activation CreateObject(const QString& classIdOrProgId, QObject* parent = nullptr);

// The class id a QObject class declares with Q_CLASSINFO("ClassId", ...), canonical; empty
// when it declares none.
QString DeclaredClassId(const QMetaObject& meta);
QString DeclaredClassId(const QObject& object);
