#pragma once
// The process-wide table of loaded component libraries. A library is loaded once, only after
// its path has passed the trust check, and stays loaded until the process ends.
#include "component_abi.h"

#include <QString>

struct ComponentLibrary {
    QString path; // the resolved absolute path that was loaded
    DllRegisterServerFn registerServer = nullptr;
    DllUnregisterServerFn unregisterServer = nullptr;
    DllGetClassObjectFn getClassObject = nullptr;
    DllCanUnloadNowFn canUnloadNow = nullptr;
};

// The library at path with its four entry points, loading it on first use; nullptr with the
// reason in error when the path is untrusted, the file does not load or an entry point is
// missing. The returned entry lives as long as the process.
const ComponentLibrary* LoadComponentLibrary(const QString& path, QString* error);
