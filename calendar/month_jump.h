#pragma once
// How far the month dialog's jump moves the calendar: from the month on display to a month the
// user typed, counted in months.
#include <QDate>
#include <QtGlobal>

// Months from the displayed month (the current month of today moved by monthOffset) to the
// given year and month. Wide enough for any four-digit year and any offset.
qint64 MonthsFromDisplayedTo(const QDate& today, qint32 monthOffset, qint64 year, qint64 month);
