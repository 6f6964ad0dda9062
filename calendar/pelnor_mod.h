#pragma once
// The calendar's module-wide state, owned by the program and handed to its windows: settings,
// holiday table and the displayed month's distance from the current month.
#include "calendar_settings.h"
#include "clock.h"
#include "holiday_file_reader.h"
#include "holiday_record.h"
#include "holiday_table.h"
#include "month_grid.h"
#include "national_holidays.h"

#include <QObject>
#include <QString>
#include <vector>

class PelnorMod : public QObject {
    Q_OBJECT
public:
    PelnorMod(const Clock& clock, QString programDir, QObject* parent = nullptr);

    CalendarSettings settings;
    HolidayTable holidays;

    // Under the "Table" rules rebuilds the holiday table from the holiday file (beside the
    // program, then the XDG data folders) or the built-in list; under "Law" reads the file's
    // records, which the law's days are shown with.
    void LoadHolidays();
    // Renders the month of today with today marked. iMonthOffset is left as it is.
    void ShowCurrentMonth();
    // Moves the display by delta months from the displayed month and renders it; 0 renders the
    // displayed month again for the current date. False, with nothing changed and nothing
    // rendered, when the sum would overflow or the month would leave years 1 to 9999.
    bool ShowMonthOffset(qint32 delta);
    // iMonthOffset: calendar months from the current month to the displayed one.
    qint32 MonthOffset() const { return iMonthOffset_; }

    // Takes the settings the customisation dialog saved and announces them. A change of holiday
    // rules loads the holidays anew, since the dialog renders without a load.
    void UpdateSettings(const CalendarSettings& changed);

    const Clock& clock() const { return clock_; }
    QString ProgramDir() const { return programDir_; }

signals:
    // Every render of a month, for whoever shows it.
    void MonthRendered(const MonthGrid& grid);
    // The settings were replaced by UpdateSettings.
    void SettingsChanged();

private:
    void Render(QDate D, bool markToday);

    const Clock& clock_;
    QString programDir_;
    qint32 iMonthOffset_ = 0;
    // Keeps the holiday file's records while the file is unchanged.
    HolidayFileReader holidayFile_;
    // The holiday file's records as last loaded under the "Law" rules.
    std::vector<HolidayRecord> fileHolidays_;
    // The national holidays of the year last shown under the "Law" rules: the months of one
    // year share them (0: none computed yet).
    int lawYear_ = 0;
    std::vector<NationalHoliday> lawHolidays_;
};
