#include "interface_language.h"

#include "window_log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

InterfaceLanguage InterfaceLanguageFor(const QLocale& locale) {
    // C and POSIX keep the texts as written: scripts and logs compare them.
    if (locale.language() == QLocale::C) {
        return InterfaceLanguage::Japanese;
    }
    for (const QString& tag : locale.uiLanguages()) {
        switch (QLocale(tag).language()) {
        case QLocale::Japanese:
            return InterfaceLanguage::Japanese;
        case QLocale::English:
            return InterfaceLanguage::English;
        default:
            break;
        }
    }
    return InterfaceLanguage::English;
}

InterfaceLanguage DesktopInterfaceLanguage() {
    return InterfaceLanguageFor(QLocale::system());
}

QString TranslationsFolderFor(const QString& programDir) {
    const QString beside = programDir + QStringLiteral("/translations");
    if (QFileInfo(beside).isDir()) {
        return beside;
    }
    return QDir::cleanPath(programDir + u'/' + QLatin1StringView(PELNOR_DATA_DIR) +
                           QStringLiteral("/translations"));
}

namespace {

// Loaded and installed, the translator belonging to the application; false when it cannot be
// loaded.
bool Install(const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(name, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

void InstallInterfaceLanguage(const QString& programDir) {
    // The C locale keeps Qt's texts as they are, as it keeps ours.
    if (QLocale::system().language() == QLocale::C) {
        return;
    }
    if (DesktopInterfaceLanguage() == InterfaceLanguage::English) {
        // Qt's own texts are English already.
        const QString folder = TranslationsFolderFor(programDir);
        if (!Install(QStringLiteral("pelnor_en"), folder)) {
            qCWarning(lcWindow,
                      "no English translation pelnor_en.qm in %s; the texts stay in "
                      "Japanese",
                      qUtf8Printable(folder));
        }
        return;
    }
    // Qt's standard buttons and dialogs in Japanese too, where Qt's translations are installed.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!Install(QStringLiteral("qtbase_ja"), qtFolder)) {
        qCInfo(lcWindow, "no Japanese translation of Qt's own texts in %s",
               qUtf8Printable(qtFolder));
    }
}
