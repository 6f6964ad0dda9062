#pragma once
// The customisation dialog's running warning: an AniLabel control of the Plimsa library,
// created by its ProgID and set up through its dispatch interface.
#include <QString>

class QWidget;

// The warning's text, in the interface's language.
QString WarningText();

// The control under parent, already running the warning as a red, bold marquee; nothing, with a
// logged line, when no control can be created (the dialog works on without it). A property the
// control refuses is logged and the others are still set.
QWidget* CreateWarningLabel(QWidget* parent);
