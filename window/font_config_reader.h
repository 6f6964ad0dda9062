#pragma once
// fontconfig reads its configuration, dozens of XML files, when a face is first asked for: on
// one core a fifth of the calendar's start. Read on a second thread while the program makes its
// window and copies the desktop, it is ready by the time the month is first drawn.

// Starts the reading; call once, when the application object exists (started before, it
// slows the connection to the display that runs alongside).
void StartReadingFontConfig();

// Returns once the reading that StartReadingFontConfig started is over (at once when none
// was), so that the interface thread does not read it a second time alongside.
void WaitForFontConfig();
