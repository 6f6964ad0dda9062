// Any year for the law's holidays: no crash, and only sane results, in date order and inside
// the year, a handful of named days at most, none twice.
#include "national_holidays.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// More than any year has had: sixteen national holidays, their substitutes and the days
// between, and a one-off day off.
constexpr size_t kMostHolidaysInAYear = 25;

} // namespace

// The first four bytes are the year, any int.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < sizeof(int32_t)) {
        return 0;
    }
    int32_t year = 0;
    std::memcpy(&year, data, sizeof year);
    const std::vector<NationalHoliday> holidays = NationalHolidaysOf(year);
    if (year < kFirstLawYear || year > kLastLawYear) {
        Require(holidays.empty());
        return 0;
    }
    Require(!holidays.empty() && holidays.size() <= kMostHolidaysInAYear);
    for (size_t i = 0; i < holidays.size(); ++i) {
        const NationalHoliday& holiday = holidays[i];
        Require(holiday.date.isValid() && holiday.date.year() == year);
        Require(!holiday.name.isEmpty());
        Require(i == 0 || holidays[i - 1].date < holiday.date);
    }
    return 0;
}
