#pragma once
// Logging category of the customisation dialog.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCustomize)
