#pragma once
// fontconfig reads its configuration, dozens of XML files, when a face is first asked for: 6 to
// 10 ms on one core at every start. Read on a second thread while the calendar places its
// window, copies the desktop and shows it, it is mostly ready when the month is first drawn.

// Starts the reading; call once, when the main window exists. Not sooner: the first widget
// connects to the session bus, and without one libdbus forks to start one; a fork beside a
// thread in the middle of allocating can leave the child stuck under some allocators (the
// sanitizers'), and the application object's connection to the display ran slower beside it.
void StartReadingFontConfig();

// Returns once the reading that StartReadingFontConfig started is over (at once when none
// was), so that the interface thread does not read it a second time alongside.
void WaitForFontConfig();
