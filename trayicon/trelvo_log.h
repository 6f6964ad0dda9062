#pragma once
// Logging category of the Trelvo tray-icon library. Its debug lines (the shell's refusals,
// which the methods report to nobody) are off unless QT_LOGGING_RULES asks for them.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcTrelvo)
