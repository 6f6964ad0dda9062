#pragma once
// Faces drawn in place of a stored face the system lacks. The default "Comic Sans MS" is not on
// Linux desktops, and fontconfig's own guess for it is a calligraphic italic face: the calendar
// draws its metric look-alike instead, or the desktop's sans face, never an italic one. The
// stored name itself stays as it is.
#include <QString>

// The installed face to ask for when the month is drawn in a stored face: the face itself when
// installed, else its first installed look-alike, else the face unchanged. Qt would reach the
// same face by itself, but only after asking fontconfig for the missing face's fallbacks, once
// for every style the month draws. The first call reads the system's faces and registers the
// look-alikes (as Qt's substitutes, which the dialogs' samples draw by); it comes after the
// calendar's window was asked for, so that the window manager maps it meanwhile.
QString FaceToAskFor(const QString& face);
