#pragma once
// The help viewer: the program's help file shown at its start in a window of its own. The help
// file keeps its traditional name "Pelnor.hlp"; what is shown is the HTML document of the same
// base name beside the program ("Pelnor.html").
#include <QString>

class QWidget;

// The document that stands for the help file: <program folder>/<base name>.html.
QString HelpDocumentFor(const QString& helpFile, const QString& programDir);

// Shows the help document, creating the viewer on first use or bringing it forward at the
// start. Without the document the viewer says so, and one line is logged.
QWidget* ShowHelp(const QString& helpFile, const QString& programDir);
