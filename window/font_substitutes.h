#pragma once
// Faces drawn in place of a stored face the system lacks. The default "Comic Sans MS" is not on
// Linux desktops, and fontconfig's own guess for it is a calligraphic italic face: the calendar
// draws its metric look-alike instead, or the desktop's sans face, never an italic one. The
// stored name itself stays as it is.
#include <QString>

// Registers the substitutes for the faces the calendar offers; call once after the application
// object exists.
void UseLookAlikeFaces();

// The family the calendar draws for a stored face name.
QString DrawnFamilyOf(const QString& face);
