/*
 * Defines the customisation dialog's logging category, filtered under pelnor.customize.
 */
#include "customize_log.h"

Q_LOGGING_CATEGORY(lcCustomize, "pelnor.customize")
