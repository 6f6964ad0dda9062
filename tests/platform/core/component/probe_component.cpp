// The probe component library's class factory and entry points.
#include "probe_component.h"

#include "component/component_server.h"

namespace {

LiveObjects liveObjects;

class ProbeFactory : public ClassFactory {
public:
    QObject* CreateInstance(QObject* parent) override {
        auto* probe = new ProbeComponent(parent);
        liveObjects.Track(probe);
        return probe;
    }
};

ProbeFactory probeFactory;

const ServedClass kClasses[] = {
    {kProbeClassId, kProbeProgId, &probeFactory},
    {kImpostorClassId, "PelnorTest.Impostor", &probeFactory},
};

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
