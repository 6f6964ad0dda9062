/*
 * Defines the desktop services' logging category, named pelnor.desktop.
 */
#include "desktop_log.h"

Q_LOGGING_CATEGORY(lcDesktop, "pelnor.desktop")
