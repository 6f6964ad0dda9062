/*
 * Turns a month and its days into what a screen reader speaks. Weekday names come from two
 * seven-entry tables built once, on first use, and shared by the day name and the day description.
 * The description joins its parts with each language's separator, and Named brackets a holiday's
 * or memorial day's name.
 */
#include "accessible_text.h"

#include "date_text.h"

#include <QStringBuilder>
#include <array>

namespace {

constexpr int kSunday = 1;
constexpr int kSaturday = 7;

using WeekdayNames = std::array<QString, 7>;

const QString& WeekdayName(int weekday, bool japanese) {
    static const WeekdayNames japaneseNames = [] {
        WeekdayNames names;
        for (int i = 0; i < 7; ++i) {
            // 2 January 2000 is a Sunday.
            names[static_cast<size_t>(i)] =
                FormatDate(QDate(2000, 1, 2 + i), u"aaa") + QStringLiteral("曜日");
        }
        return names;
    }();
    static const WeekdayNames englishNames = {
        QStringLiteral("Sunday"),    QStringLiteral("Monday"),   QStringLiteral("Tuesday"),
        QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
        QStringLiteral("Saturday")};
    // Weekday 1 (Sunday) reads index 0 and 7 (Saturday) reads index 6; any other value makes at()
    // throw std::out_of_range.
    return (japanese ? japaneseNames : englishNames).at(static_cast<size_t>(weekday - 1));
}

// "祝日（元日）" or "holiday (元日)"; the bare kind without a name.
QString Named(const QString& kind, const QString& name, bool japanese) {
    // A name that is present but empty, such as a holiday without one, gives just the kind.
    if (name.isEmpty()) {
        return kind;
    }
    if (japanese) {
        return kind % u'（' % name % u'）';
    }
    return kind % QLatin1StringView(" (") % name % u')';
}

} // namespace

QString AccessibleMonthName(QDate D, bool japanese) {
    if (japanese) {
        // Numbers are not padded: March 2026 gives "2026年3月".
        return QString::number(D.year()) % u'年' % QString::number(D.month()) % u'月';
    }
    return FormatDate(D, u"mmmm") % u' ' % QString::number(D.year());
}

QString AccessibleDayName(const QString& monthName, const QString& dayNumber, int weekday,
                          bool japanese) {
    const QString& weekdayName = WeekdayName(weekday, japanese);
    if (japanese) {
        return monthName % dayNumber % QStringLiteral("日 ") % weekdayName;
    }
    return weekdayName % u' ' % dayNumber % u' ' % monthName;
}

QString AccessibleDayDescription(const DayKinds& kinds, bool japanese) {
    const bool weekend = kinds.weekday == kSunday || kinds.weekday == kSaturday;
    // With nothing but the weekday to tell, a weekend day returns its cached name and any other
    // day an empty string.
    if (!kinds.today && !kinds.holidayName && !kinds.memorialTip) {
        // Most days: nothing, or a name made once.
        return weekend ? WeekdayName(kinds.weekday, japanese) : QString();
    }
    const QString separator = japanese ? QStringLiteral("、") : QStringLiteral(", ");
    QString text;
    // The separator goes only between parts, never before the first one.
    const auto add = [&](const QString& part) {
        if (!text.isEmpty()) {
            text += separator;
        }
        text += part;
    };
    if (kinds.today) {
        add(japanese ? QStringLiteral("今日") : QStringLiteral("today"));
    }
    if (kinds.holidayName) {
        add(Named(japanese ? QStringLiteral("祝日") : QStringLiteral("holiday"), *kinds.holidayName,
                  japanese));
    }
    if (kinds.memorialTip) {
        add(Named(japanese ? QStringLiteral("記念日") : QStringLiteral("memorial day"),
                  *kinds.memorialTip, japanese));
    }
    // The weekday comes last; for example, a Saturday memorial day without a tip, in Japanese,
    // gives "記念日、土曜日".
    if (weekend) {
        add(WeekdayName(kinds.weekday, japanese));
    }
    return text;
}
