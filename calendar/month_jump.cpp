/*
 * Gives the signed month distance from the displayed month to a typed one.
 */
#include "month_jump.h"

qint64 MonthsFromDisplayedTo(const QDate& today, qint32 monthOffset, qint64 year, qint64 month) {
    const qint64 displayed = 12 * qint64{today.year()} + today.month() + monthOffset;
    return 12 * year + month - displayed;
}
