#pragma once
// A whole rendered month as a few lines of text, so tests state expected months as readable
// tables:
//   1999__February/11                          title (blanks as _) / colour
//   Sun/12 Mon/14 ... Sat/9                     headers / colours
//   .  1/14  2/14 ...                           six rows: day/colour, * for bold, . outside
//   tip 11 建国記念日                            one line per cell with a tooltip
// A cell whose fields disagree (an outside cell with a caption, colour, tooltip or bold; a
// caption that is not its day) prints as "!" with its fields, and never matches a fixture.
#include "month_grid.h"

#include <QStringList>
#include <QTest>

inline QString Underscored(QString text) {
    return text.replace(u' ', u'_');
}

inline QString CellText(const DayCell& cell) {
    if (cell.outside) {
        if (cell.day == 0 && cell.caption.isEmpty() && cell.color == 0 && cell.tooltip.isEmpty() &&
            !cell.bold) {
            return QStringLiteral(".");
        }
    } else if (cell.caption == QString::number(cell.day)) {
        return QStringLiteral("%1/%2%3")
            .arg(cell.caption)
            .arg(cell.color)
            .arg(cell.bold ? "*" : "");
    }
    return QStringLiteral("!(%1,%2,%3,%4,%5,%6)")
        .arg(cell.outside)
        .arg(cell.day)
        .arg(cell.caption)
        .arg(cell.color)
        .arg(cell.tooltip)
        .arg(cell.bold);
}

inline QStringList GridLines(const MonthGrid& grid) {
    QStringList lines;
    lines << QStringLiteral("%1/%2").arg(Underscored(grid.title.caption)).arg(grid.title.color);
    QStringList headers;
    for (const GridLabel& header : grid.headers) {
        headers << QStringLiteral("%1/%2").arg(header.caption).arg(header.color);
    }
    lines << headers.join(u' ');
    for (size_t row = 0; row < 6; ++row) {
        QStringList cells;
        for (size_t column = 0; column < 7; ++column) {
            cells << CellText(grid.days[row * 7 + column]);
        }
        lines << cells.join(u' ');
    }
    for (const DayCell& cell : grid.days) {
        if (!cell.outside && !cell.tooltip.isEmpty()) {
            lines << QStringLiteral("tip %1 %2").arg(cell.caption, Underscored(cell.tooltip));
        }
    }
    return lines;
}

// Fixture lines without blank lines, runs of blanks taken as one.
inline QStringList FixtureLines(const QString& fixture) {
    QStringList lines;
    for (const QString& line : fixture.split(u'\n')) {
        if (!line.trimmed().isEmpty()) {
            lines << line.simplified();
        }
    }
    return lines;
}

struct GridLinePair {
    QString actual;
    QString expected;
};

// The first line where the grid and the fixture differ, numbered; two equal texts when they
// agree throughout.
inline GridLinePair FirstDifference(const MonthGrid& grid, const QString& fixture) {
    const QStringList actual = GridLines(grid);
    const QStringList expected = FixtureLines(fixture);
    for (qsizetype i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        if (actual.value(i) != expected.value(i) || i >= actual.size() || i >= expected.size()) {
            return {QStringLiteral("line %1: %2").arg(i).arg(actual.value(i, "(none)")),
                    QStringLiteral("line %1: %2").arg(i).arg(expected.value(i, "(none)"))};
        }
    }
    return {};
}

// A macro, so that a difference ends the test that compares.
#define COMPARE_GRID(grid, fixture)                                                                \
    do {                                                                                           \
        const GridLinePair difference = FirstDifference(grid, fixture);                            \
        QCOMPARE(difference.actual, difference.expected);                                          \
    } while (false)
