#pragma once
// Logging category of the Plimsa control library.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPlimsa)
