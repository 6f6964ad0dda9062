#pragma once
// The four entry points of a component library, written once. The library gives each class it
// serves a factory type of its own, in an unnamed namespace, and names them all in one line:
//
//     struct AniLabelFactory {
//         using Class = AniLabel;                  // Q_CLASSINFO "ClassId" and "ProgId"
//         static QObject* Create(QObject* parent); // nullptr where no AniLabel can live
//     };
//     PELNOR_SERVE_COMPONENT_CLASSES(AniLabelFactory)
//
// A class's id and ProgID are read from its meta-object, so the class's own header is the one
// place that names them. Every object a factory makes is counted until it is destroyed, which
// DllCanUnloadNow reports.
#include "class_factory.h"
#include "component_abi.h"

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <array>
#include <atomic>
#include <span>
#include <tuple>
#include <type_traits>

struct ServedClass {
    const QMetaObject* meta = nullptr; // declares the class id and the ProgID
    ClassFactory* factory = nullptr;   // what DllGetClassObject hands out for it
};

// The resolved absolute path of the loaded file that holds code at address (any function of
// the library); empty when the address belongs to no loaded file.
QString LibraryPathOf(const void* address);

// Registers the classes with the library holding entryPoint as their server, apartment
// threaded, in the user's component registry. Errors go to stderr as well.
ComResult RegisterServer(ComResult (*entryPoint)(), std::span<const ServedClass> classes);
// Removes the classes, as long as the registry still names this library as their server.
ComResult UnregisterServer(ComResult (*entryPoint)(), std::span<const ServedClass> classes);
// The body of DllGetClassObject.
ComResult GetClassObject(std::span<const ServedClass> classes, const char* classId,
                         const char* interfaceId, void** factory);

// Counts objects that are still alive.
class LiveObjects {
public:
    void Track(QObject* object);
    int Count() const { return count_.load(); }

private:
    std::atomic<int> count_{0};
};

// The class factory the host receives: the library's own Factory::Create, counting what it
// makes.
template <typename Factory> class CountingFactory final : public ClassFactory {
    static_assert(std::is_base_of_v<QObject, typename Factory::Class>,
                  "a served class is a QObject class declaring its ClassId");

public:
    QObject* CreateInstance(QObject* parent) override {
        QObject* object = Factory::Create(parent);
        live_.Track(object);
        return object;
    }
    int LiveCount() const { return live_.Count(); }

private:
    LiveObjects live_;
};

// A library's served classes with their factories.
template <typename... Factories> class ComponentServer {
public:
    std::span<const ServedClass> Classes() const { return classes_; }
    ComResult CanUnloadNow() const {
        const bool noneAlive = std::apply(
            [](const auto&... factory) { return ((factory.LiveCount() == 0) && ...); }, factories_);
        return noneAlive ? kResultOk : kResultFalse;
    }

private:
    std::tuple<CountingFactory<Factories>...> factories_;
    const std::array<ServedClass, sizeof...(Factories)> classes_{ServedClass{
        &Factories::Class::staticMetaObject, &std::get<CountingFactory<Factories>>(factories_)}...};
};

#define PELNOR_SERVE_COMPONENT_CLASSES(...)                                                        \
    namespace {                                                                                    \
    ComponentServer<__VA_ARGS__> componentServer;                                                  \
    }                                                                                              \
    PELNOR_COMPONENT_EXPORT ComResult DllRegisterServer() {                                        \
        return RegisterServer(&DllRegisterServer, componentServer.Classes());                      \
    }                                                                                              \
    PELNOR_COMPONENT_EXPORT ComResult DllUnregisterServer() {                                      \
        return UnregisterServer(&DllUnregisterServer, componentServer.Classes());                  \
    }                                                                                              \
    PELNOR_COMPONENT_EXPORT ComResult DllGetClassObject(const char* classId,                       \
                                                        const char* interfaceId, void** factory) { \
        return GetClassObject(componentServer.Classes(), classId, interfaceId, factory);           \
    }                                                                                              \
    PELNOR_COMPONENT_EXPORT ComResult DllCanUnloadNow() {                                          \
        return componentServer.CanUnloadNow();                                                     \
    }
