#pragma once
// The tooltip rules of the tray icon: how long a tooltip may be, and the 64-character field it
// is kept in. Lengths count UTF-16 units, as the callers' string functions do.
#include <QString>

// Characters of tooltip text that fit in the field before its NUL.
inline constexpr qsizetype kTipTextLength = 63;
inline constexpr qsizetype kTipFieldLength = 64;

// The tooltip as the icon keeps it and as the caller gets it back: the first 63 characters of
// its trimmed form when that is longer than 63, otherwise exactly as given. Trimming takes
// spaces and full-width spaces (U+3000) from both ends; a character made of two UTF-16 units is
// never cut in half.
QString FittedTips(const QString& strTips);

// The 64-character field for a fitted tooltip: the text, one NUL, then spaces. A text of more
// than 63 characters (surrounding spaces keep a short text long) gives up spaces from its end,
// then from its start, until it fits, so the visible text stays whole.
QString TipField(const QString& strTips);
