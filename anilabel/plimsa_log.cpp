/*
 * Defines the lcPlimsa category that logging filter rules refer to by the name plimsa.
 */
#include "plimsa_log.h"

Q_LOGGING_CATEGORY(lcPlimsa, "plimsa")
