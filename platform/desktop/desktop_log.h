#pragma once
// Logging category of the desktop services.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDesktop)
