#include "accessible_text.h"

#include "date_text.h"

#include <QStringList>
#include <array>

namespace {

constexpr int kSunday = 1;
constexpr int kSaturday = 7;

constexpr std::array<const char*, 7> kEnglishWeekdayNames = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

QString WeekdayName(int weekday, bool japanese) {
    if (japanese) {
        // 2 January 2000 is a Sunday.
        return FormatDate(QDate(2000, 1, 1 + weekday), u"aaa") + QStringLiteral("曜日");
    }
    return QString::fromLatin1(kEnglishWeekdayNames.at(static_cast<size_t>(weekday - 1)));
}

// "祝日（元日）" or "holiday (元日)"; the bare kind without a name.
QString Named(const QString& kind, const QString& name, bool japanese) {
    if (name.isEmpty()) {
        return kind;
    }
    return japanese ? kind + u'（' + name + u'）' : kind + QStringLiteral(" (") + name + u')';
}

} // namespace

QString AccessibleMonthName(QDate D, bool japanese) {
    if (japanese) {
        return QStringLiteral("%1年%2月").arg(D.year()).arg(D.month());
    }
    return FormatDate(D, u"mmmm") + u' ' + QString::number(D.year());
}

QString AccessibleDayName(QDate date, bool japanese) {
    const QString weekday = WeekdayName(WeekdaySundayFirst(date), japanese);
    if (japanese) {
        return QStringLiteral("%1年%2月%3日 %4")
            .arg(date.year())
            .arg(date.month())
            .arg(date.day())
            .arg(weekday);
    }
    return QStringLiteral("%1 %2 %3 %4")
        .arg(weekday)
        .arg(date.day())
        .arg(FormatDate(date, u"mmmm"))
        .arg(date.year());
}

QString AccessibleDayDescription(const DayKinds& kinds, bool japanese) {
    QStringList parts;
    if (kinds.today) {
        parts << (japanese ? QStringLiteral("今日") : QStringLiteral("today"));
    }
    if (kinds.holidayName) {
        parts << Named(japanese ? QStringLiteral("祝日") : QStringLiteral("holiday"),
                       *kinds.holidayName, japanese);
    }
    if (kinds.memorialTip) {
        parts << Named(japanese ? QStringLiteral("記念日") : QStringLiteral("memorial day"),
                       *kinds.memorialTip, japanese);
    }
    if (kinds.weekday == kSunday || kinds.weekday == kSaturday) {
        parts << WeekdayName(kinds.weekday, japanese);
    }
    return parts.join(japanese ? QStringLiteral("、") : QStringLiteral(", "));
}
