#pragma once
// The help viewer: the program's help file shown at its start in a window of its own. The help
// file keeps its traditional name "Pelnor.hlp"; what is shown is the HTML document of the same
// base name ("Pelnor.html"), beside the program or in the installation's data folder.
#include "interface_language.h"

#include <QString>

class QWidget;

// The document that stands for the help file, <base name>.html, in the first place that has
// it: the program folder (a build), the installation's share/pelnor/ relative to the program,
// then pelnor/ in the XDG data folders. The path beside the program when none has it.
QString HelpDocumentFor(const QString& helpFile, const QString& programDir);

// The help document as a reader of the language sees it. The document holds a Japanese part and,
// after a rule, an English part opening with <h1 id="english">: an English reader gets the
// English part first, then the Japanese one. A document without that shape stays as it is.
QString HelpInLanguage(const QString& html, InterfaceLanguage language);

// Shows the help document in the desktop's language, creating the viewer on first use or bringing
// it forward at the start. Without the document the viewer says so, and one line is logged.
QWidget* ShowHelp(const QString& helpFile, const QString& programDir);
