// The Trelvo library's entry points: clsTrelvo and its class factory.
#include "cls_trelvo.h"
#include "mod_declare.h"

#include "component/component_server.h"

namespace {

// Any thread may make objects; each thread's record is filled before its first object exists.
struct TrelvoFactory {
    using Class = clsTrelvo;

    static QObject* Create(QObject* parent) {
        ThreadIconRecord();
        return new clsTrelvo(parent);
    }
};

} // namespace

PELNOR_SERVE_COMPONENT_CLASSES(TrelvoFactory)
