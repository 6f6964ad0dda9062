#pragma once
// One record of the holiday data file: a recurring month and day with the name shown as its
// tooltip.
#include <QString>

struct HolidayRecord {
    int month = 0;
    int day = 0;
    QString name;
    friend bool operator==(const HolidayRecord&, const HolidayRecord&) = default;
};
