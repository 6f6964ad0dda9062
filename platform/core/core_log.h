#pragma once
// Logging categories of the display-free services. Every line goes through Qt's logging, so a
// user can filter it with QT_LOGGING_RULES and the journal keeps it.
#include <QLoggingCategory>

// Settings store and instance lock.
Q_DECLARE_LOGGING_CATEGORY(lcCore)
// Component registration, loading and activation.
Q_DECLARE_LOGGING_CATEGORY(lcComponent)
