/*
 * Defines lcCalendar here, once, for the calendar model's messages.
 */
#include "calendar_log.h"

Q_LOGGING_CATEGORY(lcCalendar, "pelnor.calendar")
