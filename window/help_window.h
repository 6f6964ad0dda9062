#pragma once
// The help viewer: the program's help file shown at its start in a window of its own. The help
// file keeps its traditional name "Pelnor.hlp"; what is shown is the HTML document of the same
// base name ("Pelnor.html"), beside the program or in the installation's data folder.
#include <QString>

class QWidget;

// The document that stands for the help file, <base name>.html, in the first place that has
// it: the program folder (a build), the installation's share/pelnor/ relative to the program,
// then pelnor/ in the XDG data folders. The path beside the program when none has it.
QString HelpDocumentFor(const QString& helpFile, const QString& programDir);

// Shows the help document, creating the viewer on first use or bringing it forward at the
// start. Without the document the viewer says so, and one line is logged.
QWidget* ShowHelp(const QString& helpFile, const QString& programDir);
