#pragma once
// The binary contract between a component library and its host: result codes, the four C entry
// points every component library exports, and the identifier of the class-factory interface.
#include <cstdint>

// Results follow the usual in-process server convention: 0 success, 1 "success, but no",
// negative values are errors.
using ComResult = std::int32_t;

inline constexpr ComResult kResultOk = 0;
inline constexpr ComResult kResultFalse = 1;
inline constexpr ComResult kErrorNotImplemented = static_cast<ComResult>(0x80004001u);
inline constexpr ComResult kErrorNoInterface = static_cast<ComResult>(0x80004002u);
inline constexpr ComResult kErrorPointer = static_cast<ComResult>(0x80004003u);
inline constexpr ComResult kErrorFail = static_cast<ComResult>(0x80004005u);
inline constexpr ComResult kErrorClassNotAvailable = static_cast<ComResult>(0x80040111u);
inline constexpr ComResult kErrorRegistration = static_cast<ComResult>(0x80040200u);

constexpr bool Succeeded(ComResult result) {
    return result >= 0;
}

// The interface a caller asks DllGetClassObject for; the object returned is a ClassFactory.
inline constexpr const char kClassFactoryInterfaceId[] = "{00000001-0000-0000-c000-000000000046}";

#define PELNOR_COMPONENT_EXPORT extern "C" __attribute__((visibility("default")))

extern "C" {
// Writes the library's classes into the per-user component registry.
using DllRegisterServerFn = ComResult (*)();
// Removes the library's classes from the per-user component registry.
using DllUnregisterServerFn = ComResult (*)();
// Hands out the class factory of classId (text form, braces optional) as *factory when
// interfaceId is kClassFactoryInterfaceId. The factory lives as long as the library.
using DllGetClassObjectFn = ComResult (*)(const char* classId, const char* interfaceId,
                                          void** factory);
// kResultOk when no object of the library is alive any more, otherwise kResultFalse.
using DllCanUnloadNowFn = ComResult (*)();
}
