/*
 * Keeps the calendar's settings, holiday sources and month offset, and turns each request to show
 * a month into one MonthRendered signal. ShowCurrentMonth and ShowMonthOffset take the date from
 * the clock and hand it to Render. Render picks the holiday source by the holiday rules, so
 * LoadHolidays must already have filled the source those rules read. UpdateSettings keeps this
 * true by reloading when the rules change.
 */
#include "pelnor_mod.h"

#include "date_text.h"
#include "load_holidays.h"

#include <limits>
#include <optional>
#include <utility>

PelnorMod::PelnorMod(const Clock& clock, QString programDir, QObject* parent)
    : QObject(parent), clock_(clock), programDir_(std::move(programDir)) {}

void PelnorMod::LoadHolidays() {
    // Only the source the current rules read is loaded; the other keeps whatever it last held.
    if (settings.holidayRules == HolidayRules::Law) {
        fileHolidays_ = LoadFileHolidays(programDir_, holidayFile_);
    } else {
        ::LoadHolidays(holidays, programDir_, holidayFile_);
    }
}

void PelnorMod::ShowCurrentMonth() {
    Render(clock_.Today(), true);
}

bool PelnorMod::ShowMonthOffset(qint32 delta) {
    // Summed in 64 bits so two extreme 32-bit values cannot overflow before the range test.
    const qint64 offset = qint64{iMonthOffset_} + delta;
    if (offset < std::numeric_limits<qint32>::min() ||
        offset > std::numeric_limits<qint32>::max()) {
        return false;
    }
    if (offset == 0) {
        iMonthOffset_ = 0;
        ShowCurrentMonth();
        return true;
    }
    // The clock is read once; the same date decides both the range test and the render.
    const std::optional<QDate> D = AddMonthsInRange(clock_.Today(), offset);
    if (!D) {
        return false;
    }
    iMonthOffset_ = static_cast<qint32>(offset);
    Render(*D, false);
    return true;
}

void PelnorMod::UpdateSettings(const CalendarSettings& changed) {
    // Compared before the assignment, which would erase the difference.
    const bool rulesChanged = changed.holidayRules != settings.holidayRules;
    settings = changed;
    if (rulesChanged) {
        LoadHolidays();
    }
    emit SettingsChanged();
}

void PelnorMod::Render(QDate D, bool markToday) {
    if (settings.holidayRules == HolidayRules::Law) {
        // The year's list is reused for its other months; lawYear_ starting at 0 forces the first
        // computation.
        if (D.year() != lawYear_) {
            lawYear_ = D.year();
            lawHolidays_ = NationalHolidaysOf(lawYear_);
        }
        emit MonthRendered(
            ComputeMonthGrid(D, markToday, settings,
                             LawHolidaysOfMonth(D.year(), D.month(), lawHolidays_, fileHolidays_)));
    } else {
        emit MonthRendered(ComputeMonthGrid(D, markToday, settings, holidays));
    }
}
