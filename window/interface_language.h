#pragma once
// The language of the calendar's own texts: Japanese, its source language, for a Japanese
// desktop and under the C or POSIX locale; English everywhere else, from the translation built
// beside the program.
#include <QLocale>
#include <QString>

enum class InterfaceLanguage { Japanese, English };

// The language the interface speaks for this locale. The user's preferred languages decide in
// their order; one that is neither Japanese nor English falls through to the next, and English
// is what remains.
InterfaceLanguage InterfaceLanguageFor(const QLocale& locale);

// The language of this session's desktop (the system locale).
InterfaceLanguage DesktopInterfaceLanguage();

// The folder of the compiled translations as seen from the program's folder: translations/
// beside the program (a build), else the installation's share/pelnor/translations.
QString TranslationsFolderFor(const QString& programDir);

// Installs the translators for the desktop's language into the running application: the
// calendar's own texts, and Qt's own for its standard dialogs and buttons. A translation that
// cannot be loaded leaves its texts in Japanese and logs one line.
void InstallInterfaceLanguage(const QString& programDir);
