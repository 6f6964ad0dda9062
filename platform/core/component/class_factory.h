#pragma once
// The object a component library hands out for one of its classes: it creates instances.
#include <QObject>

class ClassFactory {
public:
    virtual ~ClassFactory() = default;
    // A new instance, owned by parent when one is given (a control wants a widget there);
    // nullptr when the class cannot live under that parent.
    virtual QObject* CreateInstance(QObject* parent) = 0;
};
