/*
 * Defines lcWindow as the pelnor.window logging category.
 */
#include "window_log.h"

Q_LOGGING_CATEGORY(lcWindow, "pelnor.window")
