#pragma once
// Helpers that keep a component library's four entry points to a few lines each:
//
//     const ServedClass kClasses[] = {{"{...}", "Vendor.Thing", &factory}};
//     PELNOR_COMPONENT_EXPORT ComResult DllRegisterServer() {
//         return RegisterServer(&DllRegisterServer, kClasses);
//     }
#include "class_factory.h"
#include "component_abi.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <span>

struct ServedClass {
    const char* classId = nullptr; // text form, braces optional
    const char* progId = nullptr;
    ClassFactory* factory = nullptr;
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

// Counts a library's live objects for DllCanUnloadNow.
class LiveObjects {
public:
    void Track(QObject* object);
    int Count() const { return count_.load(); }
    ComResult CanUnloadNow() const { return Count() == 0 ? kResultOk : kResultFalse; }

private:
    std::atomic<int> count_{0};
};
