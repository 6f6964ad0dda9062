/*
 * Defines the two logging categories that core_log.h declares, with their Qt category names.
 */
#include "core_log.h"

Q_LOGGING_CATEGORY(lcCore, "pelnor.core")
Q_LOGGING_CATEGORY(lcComponent, "pelnor.component")
