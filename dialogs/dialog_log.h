#pragma once
// Logging category of the dialogs: customisation, its memorial tab and the month designation.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDialogs)
