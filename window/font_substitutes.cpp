#include "font_substitutes.h"

#include "settings_keys.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

void UseLookAlikeFaces() {
    const QString defaultFace = kFontNameKey.defaultValue.toString();
    if (QFontDatabase::hasFamily(defaultFace)) {
        return;
    }
    const QStringList lookAlikes = {QStringLiteral("Comic Neue"),
                                    QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()};
    QFont::insertSubstitutions(defaultFace, lookAlikes);
}

QString DrawnFamilyOf(const QString& face) {
    return QFontInfo(QFont(face)).family();
}
