/*
 * Defines the category; its debug messages are off by default.
 */
#include "trelvo_log.h"

Q_LOGGING_CATEGORY(lcTrelvo, "trelvo", QtInfoMsg)
