#pragma once
// Logging category of the calendar model: holiday file and stored settings.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCalendar)
