#include "font_substitutes.h"

#include "font_config_reader.h"
#include "settings_keys.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace {

// Exactly the names Qt's matching takes without fontconfig's help.
bool Installed(const QStringList& families, const QString& face) {
    return families.contains(face, Qt::CaseInsensitive);
}

// The family as the system spells it (Qt keeps substitutes in lower case).
QString InstalledSpelling(const QStringList& families, const QString& face) {
    for (const QString& family : families) {
        if (family.compare(face, Qt::CaseInsensitive) == 0) {
            return family;
        }
    }
    return {};
}

bool UseLookAlikeFaces(const QStringList& families) {
    const QString defaultFace = kFontNameKey.defaultValue.toString();
    if (!Installed(families, defaultFace)) {
        QFont::insertSubstitutions(
            defaultFace, {QStringLiteral("Comic Neue"),
                          QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()});
    }
    return true;
}

} // namespace

QString FaceToAskFor(const QString& face) {
    WaitForFontConfig();
    const QStringList families = QFontDatabase::families();
    [[maybe_unused]] static const bool lookAlikesRegistered = UseLookAlikeFaces(families);
    if (Installed(families, face)) {
        return face;
    }
    for (const QString& substitute : QFont::substitutes(face)) {
        if (const QString installed = InstalledSpelling(families, substitute);
            !installed.isEmpty()) {
            return installed;
        }
    }
    return face;
}
