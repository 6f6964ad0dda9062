#pragma once
// Logging category of the program and its windows.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcWindow)
