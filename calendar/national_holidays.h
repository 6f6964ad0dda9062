#pragma once
// The days off the national holiday law (国民の祝日に関する法律, in force from 20 July 1948) and
// the laws for single occasions give in one year, with the names the Cabinet Office lists them by.
#include <QDate>
#include <QString>
#include <vector>

struct NationalHoliday {
    QDate date;
    QString name;
    friend bool operator==(const NationalHoliday&, const NationalHoliday&) = default;
};

// The years computed: the law begins in 1948, and the equinox formula is published up to 2150.
inline constexpr int kFirstLawYear = 1948;
inline constexpr int kLastLawYear = 2150;

// The holidays of the year in date order: the national holidays proper (their dates and names as
// the law stood that year), substitute holidays (from 12 April 1973) and days between two
// holidays (from 27 December 1985), both named "休日" as the Cabinet Office names them, and the
// one-off days off. Empty outside kFirstLawYear..kLastLawYear. Years after the last one the
// Cabinet Office has announced follow today's law; the equinox days of those years are the
// formula's predictions.
std::vector<NationalHoliday> NationalHolidaysOf(int year);
