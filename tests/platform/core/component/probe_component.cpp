// The probe component library's class factories and entry points.
#include "probe_component.h"

#include "component/component_server.h"

namespace {

struct ProbeFactory {
    using Class = ProbeComponent;
    static QObject* Create(QObject* parent) { return new ProbeComponent(parent); }
};

// Served under the impostor's class id, but makes a ProbeComponent, which declares another.
struct ImpostorFactory {
    using Class = ImpostorComponent;
    static QObject* Create(QObject* parent) { return new ProbeComponent(parent); }
};

} // namespace

PELNOR_SERVE_COMPONENT_CLASSES(ProbeFactory, ImpostorFactory)
