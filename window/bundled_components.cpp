/*
 * Registers each bundled library found on disk unless the registry already maps one of its classes
 * to that same resolved file. A library found in neither folder is skipped. A load or registration
 * failure is logged, and the loop goes on to the next library.
 */
#include "bundled_components.h"

#include "component/component_loader.h"
#include "component/component_registry.h"
#include "window_log.h"

#include <QFileInfo>

namespace {

struct BundledComponent {
    const char* fileName;
    const char* progId; // one class it serves, to see whether the registry knows the file
};

constexpr BundledComponent kBundled[] = {
    {"libPlimsa.so", "Plimsa.AniLabel"},
    {"libTrelvo.so", "Trelvo.clsTrelvo"},
};

// Paths are compared after links are resolved, so the same file reached by another path counts as
// registered; an unknown class or a missing file gives false.
bool RegisteredAt(const ComponentRegistry& registry, const QString& progId, const QString& path) {
    const std::optional<QString> classId = registry.ClassIdOfProgId(progId);
    const std::optional<ClassEntry> entry = classId ? registry.FindClass(*classId) : std::nullopt;
    return entry && QFileInfo(entry->libraryPath).canonicalFilePath() == path;
}

// The library's resolved path in the first folder that holds it; empty when none does.
QString FindBundled(const QString& programDir, const BundledComponent& bundled) {
    const QString folders[] = {programDir,
                               programDir + u'/' + QLatin1StringView(PELNOR_PRIVATE_LIBRARY_DIR)};
    for (const QString& folder : folders) {
        // canonicalFilePath is empty for a file that does not exist, which moves the search on to
        // the next folder.
        const QString path =
            QFileInfo(folder + u'/' + QLatin1StringView(bundled.fileName)).canonicalFilePath();
        if (!path.isEmpty()) {
            return path;
        }
    }
    return {};
}

} // namespace

void RegisterBundledComponents(const QString& programDir) {
    const ComponentRegistry registry;
    for (const BundledComponent& bundled : kBundled) {
        const QString path = FindBundled(programDir, bundled);
        if (path.isEmpty() || RegisteredAt(registry, QLatin1StringView(bundled.progId), path)) {
            continue;
        }
        QString error;
        const ComponentLibrary* library = LoadComponentLibrary(path, &error);
        if (library == nullptr) {
            qCWarning(lcWindow, "%s", qUtf8Printable(error));
            continue;
        }
        if (!Succeeded(library->registerServer())) {
            qCWarning(lcWindow, "%s could not register its classes", qUtf8Printable(path));
        }
    }
}
