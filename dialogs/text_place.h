#pragma once
// Where a text control goes when the face draws its text larger than the place the dialog
// gives it (a Linux Gothic face is taller than the one the places were made for): it grows
// around the place's middle line, and rightwards unless it is a centred label, so nothing of
// the text is cut off.
#include <QRect>

class QWidget;

QRect TextPlace(const QWidget* control, const QRect& place);
