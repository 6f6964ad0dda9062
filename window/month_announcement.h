#pragma once
// Tells screen readers the month when the calendar is clicked: the title, whose accessible name
// is the month, takes the focus; already holding it, it is announced again.
class QWidget;

void AnnounceMonth(QWidget* title);
