#pragma once
// The two component libraries that come with the program, registered for the user at start
// when the registry does not already name these very files, so a fresh user gets the tray icon
// and the animated label without a manual step. The trust check applies as to any library.
#include <QString>

void RegisterBundledComponents(const QString& programDir);
