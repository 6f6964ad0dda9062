#pragma once
// Screen readers take the calendar's borderless main window for a window (a frame, whose name is
// the month), not for an anonymous pane; without it "where am I" finds no window to name.
void ExposeMainWindowAsWindow();
