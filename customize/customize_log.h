#pragma once
// Logging category of the customisation and month designation dialogs.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCustomize)
