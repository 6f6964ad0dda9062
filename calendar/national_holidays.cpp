#include "national_holidays.h"

#include <algorithm>

namespace {

constexpr int kMonday = 1; // QDate::dayOfWeek
constexpr int kSunday = 7;

// The n-th Monday of the month: the days the 2000 and 2003 amendments moved to Mondays.
QDate NthMonday(int year, int month, int n) {
    const QDate first(year, month, 1);
    const int toFirstMonday = (kMonday - first.dayOfWeek() + 7) % 7;
    return first.addDays(toFirstMonday + 7 * (n - 1));
}

// The equinox day of March or September by the approximation the announced days follow:
//   day = int(C + 0.242194 (Y - 1980) - int((Y - B) / 4))
// with C for the range of years (1900-1979, 1980-2099, 2100-2150) and B = 1983 before 1980,
// 1980 after. It is published as valid from 1900 to 2150; every day the Cabinet Office has
// announced (1955 to 2027) agrees with it. The law fixes each year's day only when the
// observatory announces it the February before, so later years are predictions. Worked in
// millionths so no binary fraction rounds a day away; int() truncates toward zero, as C++ does.
int EquinoxDay(int year, int c1900, int c1980, int c2100) {
    int constant = c1980;
    int leapBase = 1980;
    if (year < 1980) {
        constant = c1900;
        leapBase = 1983;
    } else if (year >= 2100) {
        constant = c2100;
    }
    const int millionths = constant + 242194 * (year - 1980) - 1000000 * ((year - leapBase) / 4);
    return millionths / 1000000;
}

int VernalEquinoxDay(int year) {
    return EquinoxDay(year, 20835700, 20843100, 21851000);
}

int AutumnalEquinoxDay(int year) {
    return EquinoxDay(year, 23258800, 23248800, 24248800);
}

// The national holidays proper (国民の祝日) of the year, and the one-off days the laws for single
// occasions made days off and the substitute and in-between rules count as such.
std::vector<NationalHoliday> HolidaysProper(int year) {
    std::vector<NationalHoliday> days;
    days.reserve(24);
    const auto add = [&](QDate date, QString name) { days.push_back({date, std::move(name)}); };
    const auto on = [year](int month, int day) { return QDate(year, month, day); };
    // The law came into force on 20 July 1948: that year has only the days after it.
    const bool wholeYear = year > kFirstLawYear;

    if (wholeYear) {
        add(on(1, 1), QStringLiteral("元日"));
        add(year < 2000 ? on(1, 15) : NthMonday(year, 1, 2), QStringLiteral("成人の日"));
    }
    if (year >= 1967) {
        add(on(2, 11), QStringLiteral("建国記念の日"));
    }
    if (year >= 2020) {
        add(on(2, 23), QStringLiteral("天皇誕生日"));
    }
    if (wholeYear) {
        add(on(3, VernalEquinoxDay(year)), QStringLiteral("春分の日"));
        if (year <= 1988) {
            add(on(4, 29), QStringLiteral("天皇誕生日"));
        } else if (year <= 2006) {
            add(on(4, 29), QStringLiteral("みどりの日"));
        } else {
            add(on(4, 29), QStringLiteral("昭和の日"));
        }
        add(on(5, 3), QStringLiteral("憲法記念日"));
    }
    if (year >= 2007) {
        add(on(5, 4), QStringLiteral("みどりの日"));
    }
    if (wholeYear) {
        add(on(5, 5), QStringLiteral("こどもの日"));
    }

    // 2020 and 2021 moved 海の日, スポーツの日 and 山の日 around the Olympic Games.
    if (year == 2020) {
        add(on(7, 23), QStringLiteral("海の日"));
        add(on(7, 24), QStringLiteral("スポーツの日"));
        add(on(8, 10), QStringLiteral("山の日"));
    } else if (year == 2021) {
        add(on(7, 22), QStringLiteral("海の日"));
        add(on(7, 23), QStringLiteral("スポーツの日"));
        add(on(8, 8), QStringLiteral("山の日"));
    } else {
        if (year >= 1996) {
            add(year < 2003 ? on(7, 20) : NthMonday(year, 7, 3), QStringLiteral("海の日"));
        }
        if (year >= 2016) {
            add(on(8, 11), QStringLiteral("山の日"));
        }
        if (year >= 1966) {
            const QDate sportsDay = year < 2000 ? on(10, 10) : NthMonday(year, 10, 2);
            if (year < 2019) {
                add(sportsDay, QStringLiteral("体育の日"));
            } else if (year == 2019) {
                // The renaming took effect in 2020; the list names 2019's day by both names.
                add(sportsDay, QStringLiteral("体育の日（スポーツの日）"));
            } else {
                add(sportsDay, QStringLiteral("スポーツの日"));
            }
        }
    }
    if (year >= 1966) {
        add(year < 2003 ? on(9, 15) : NthMonday(year, 9, 3), QStringLiteral("敬老の日"));
    }
    add(on(9, AutumnalEquinoxDay(year)), QStringLiteral("秋分の日"));
    add(on(11, 3), QStringLiteral("文化の日"));
    add(on(11, 23), QStringLiteral("勤労感謝の日"));
    if (year >= 1989 && year <= 2018) {
        add(on(12, 23), QStringLiteral("天皇誕生日"));
    }

    switch (year) {
    case 1959:
        add(on(4, 10), QStringLiteral("結婚の儀"));
        break;
    case 1989:
        add(on(2, 24), QStringLiteral("大喪の礼"));
        break;
    case 1990:
        add(on(11, 12), QStringLiteral("即位礼正殿の儀"));
        break;
    case 1993:
        add(on(6, 9), QStringLiteral("結婚の儀"));
        break;
    case 2019:
        // Counted as national holidays, so 30 April and 2 May, each between two of them, are
        // days off by the in-between rule.
        add(on(5, 1), QStringLiteral("休日（祝日扱い）"));
        add(on(10, 22), QStringLiteral("休日（祝日扱い）"));
        break;
    default:
        break;
    }

    std::sort(days.begin(), days.end(),
              [](const NationalHoliday& a, const NationalHoliday& b) { return a.date < b.date; });
    return days;
}

bool Contains(const std::vector<NationalHoliday>& days, QDate date) {
    return std::any_of(days.begin(), days.end(),
                       [date](const NationalHoliday& holiday) { return holiday.date == date; });
}

} // namespace

std::vector<NationalHoliday> NationalHolidaysOf(int year) {
    if (year < kFirstLawYear || year > kLastLawYear) {
        return {};
    }
    const std::vector<NationalHoliday> proper = HolidaysProper(year);
    std::vector<NationalHoliday> days = proper;
    const QString dayOff = QStringLiteral("休日");

    // 振替休日, from 12 April 1973: a holiday on a Sunday gives the Monday off unless that is a
    // holiday itself; from 2007 the first day after it that is no holiday.
    const QDate substitutesFrom(1973, 4, 12);
    for (const NationalHoliday& holiday : proper) {
        if (holiday.date.dayOfWeek() != kSunday || holiday.date < substitutesFrom) {
            continue;
        }
        QDate next = holiday.date.addDays(1);
        if (year >= 2007) {
            while (Contains(proper, next)) {
                next = next.addDays(1);
            }
        } else if (Contains(proper, next)) {
            continue;
        }
        days.push_back({next, dayOff});
    }

    // 国民の休日, from 27 December 1985: a day between two holidays that is not a day off
    // already; before 2007 a Sunday did not count.
    const QDate betweenFrom(1985, 12, 27);
    for (size_t i = 0; i + 1 < proper.size(); ++i) {
        const QDate between = proper[i].date.addDays(1);
        if (proper[i + 1].date != between.addDays(1) || between < betweenFrom ||
            (year < 2007 && between.dayOfWeek() == kSunday) || Contains(days, between)) {
            continue;
        }
        days.push_back({between, dayOff});
    }

    std::sort(days.begin(), days.end(),
              [](const NationalHoliday& a, const NationalHoliday& b) { return a.date < b.date; });
    return days;
}
