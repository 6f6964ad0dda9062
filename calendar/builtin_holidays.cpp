/*
 * Holds the fixed holiday table in one function-local static, built on the first call. Every call
 * returns a reference to that same array, whose entries run in date order from January to
 * December.
 */
#include "builtin_holidays.h"

const std::array<HolidayRecord, 15>& BuiltinHolidays() {
    static const std::array<HolidayRecord, 15> holidays{{
        {1, 1, QStringLiteral("元日")},
        {1, 15, QStringLiteral("成人の日")},
        {2, 11, QStringLiteral("建国記念日")},
        {3, 22, QStringLiteral("春分の日")},
        {4, 29, QStringLiteral("みどりの日")},
        {5, 3, QStringLiteral("憲法記念日")},
        {5, 4, QStringLiteral("国民の祝日")},
        {5, 5, QStringLiteral("こどもの日")},
        {7, 20, QStringLiteral("海の日")},
        {9, 15, QStringLiteral("敬老の日")},
        {9, 23, QStringLiteral("秋分の日")},
        {10, 10, QStringLiteral("体育の日")},
        {11, 3, QStringLiteral("文化の日")},
        {11, 23, QStringLiteral("勤労感謝の日")},
        {12, 23, QStringLiteral("天皇誕生日")},
    }};
    return holidays;
}
