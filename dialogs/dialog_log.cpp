/*
 * Defines the dialogs' logging category, filtered under pelnor.dialogs.
 */
#include "dialog_log.h"

Q_LOGGING_CATEGORY(lcDialogs, "pelnor.dialogs")
