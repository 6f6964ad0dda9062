// The Plimsa library's entry points: registration of AniLabel and its class factory.
#include "ani_label.h"

#include "component/component_server.h"

#include <QApplication>
#include <QThread>

namespace {

constexpr char kAniLabelClassId[] = "{3b8e6f0a-52c1-4d7e-9f24-6a1c0d5e8b37}";
constexpr char kAniLabelProgId[] = "Plimsa.AniLabel";

LiveObjects liveObjects;

// A control lives on a form: it is made as a child of the widget its host gives, or as a
// window of its own without one; a parent that is no widget cannot hold it. Widgets exist only
// in a widget application and on its user-interface thread; elsewhere there is no control
// (rather than the abort Qt would give).
class AniLabelFactory : public ClassFactory {
public:
    QObject* CreateInstance(QObject* parent) override {
        const QCoreApplication* application = QCoreApplication::instance();
        if (qobject_cast<const QApplication*>(application) == nullptr ||
            QThread::currentThread() != application->thread()) {
            return nullptr;
        }
        if (parent != nullptr && !parent->isWidgetType()) {
            return nullptr;
        }
        auto* control = new AniLabel(static_cast<QWidget*>(parent));
        liveObjects.Track(control);
        return control;
    }
};

AniLabelFactory aniLabelFactory;

const ServedClass kClasses[] = {{kAniLabelClassId, kAniLabelProgId, &aniLabelFactory}};

} // namespace

PELNOR_COMPONENT_EXPORT ComResult DllRegisterServer() {
    return RegisterServer(&DllRegisterServer, kClasses);
}

PELNOR_COMPONENT_EXPORT ComResult DllUnregisterServer() {
    return UnregisterServer(&DllUnregisterServer, kClasses);
}

PELNOR_COMPONENT_EXPORT ComResult DllGetClassObject(const char* classId, const char* interfaceId,
                                                    void** factory) {
    return GetClassObject(kClasses, classId, interfaceId, factory);
}

PELNOR_COMPONENT_EXPORT ComResult DllCanUnloadNow() {
    return liveObjects.CanUnloadNow();
}
