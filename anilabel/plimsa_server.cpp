// The Plimsa library's entry points: AniLabel and its class factory.
#include "ani_label.h"

#include "component/component_server.h"

#include <QApplication>
#include <QThread>

namespace {

// A control lives on a form: it is made as a child of the widget its host gives, or as a
// window of its own without one; a parent that is no widget cannot hold it. Widgets exist only
// in a widget application and on its user-interface thread; elsewhere there is no control
// (rather than the abort Qt would give).
struct AniLabelFactory {
    using Class = AniLabel;

    static QObject* Create(QObject* parent) {
        const QCoreApplication* application = QCoreApplication::instance();
        if (qobject_cast<const QApplication*>(application) == nullptr ||
            QThread::currentThread() != application->thread()) {
            return nullptr;
        }
        if (parent != nullptr && !parent->isWidgetType()) {
            return nullptr;
        }
        return new AniLabel(static_cast<QWidget*>(parent));
    }
};

} // namespace

PELNOR_SERVE_COMPONENT_CLASSES(AniLabelFactory)
