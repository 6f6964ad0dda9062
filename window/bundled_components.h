#pragma once
// The two component libraries that come with the program, registered for the user at start
// when the registry does not already name these very files, so a fresh user gets the tray icon
// and the animated label without a manual step. The trust check applies as to any library.
#include <QString>

// Each library is taken from the first of these folders that holds it: beside the program (the
// build folder), then the installation's private library folder relative to the program
// (<prefix>/bin/../lib/pelnor), so an installed tree works wherever it was put.
void RegisterBundledComponents(const QString& programDir);
