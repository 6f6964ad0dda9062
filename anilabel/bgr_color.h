#pragma once
// Colours as the control's interface carries them: 32-bit 0x00BBGGRR, or a system colour
// 0x80000000 + index that stands for a colour of the desktop's palette.
#include <QColor>
#include <QPalette>
#include <QtGlobal>
#include <optional>

// The colour a value names, or nothing when it names none (negative, above 0x00FFFFFF, or an
// unknown system colour index).
std::optional<QColor> ColorFromBgr(qint32 value, const QPalette& palette);

qint32 BgrFromColor(const QColor& color);
