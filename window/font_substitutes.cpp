#include "font_substitutes.h"

#include "font_config_reader.h"
#include "settings_keys.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace {

// The family as the system spells it, or nothing when it is not installed: exactly the names
// Qt's matching takes without fontconfig's help (Qt keeps substitutes in lower case).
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
    if (InstalledSpelling(families, defaultFace).isEmpty()) {
        QFont::insertSubstitutions(
            defaultFace, {QStringLiteral("Comic Neue"),
                          QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()});
    }
    return true;
}

QString InstalledFaceFor(const QString& face) {
    WaitForFontConfig();
    const QStringList families = QFontDatabase::families();
    [[maybe_unused]] static const bool lookAlikesRegistered = UseLookAlikeFaces(families);
    if (!InstalledSpelling(families, face).isEmpty()) {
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

} // namespace

QString FaceToAskFor(const QString& face) {
    // Every month drawn asks; the system's faces do not change under a running program.
    static QString lastFace;
    static QString lastAnswer;
    if (lastAnswer.isNull() || face != lastFace) {
        lastFace = face;
        lastAnswer = InstalledFaceFor(face);
    }
    return lastAnswer;
}
