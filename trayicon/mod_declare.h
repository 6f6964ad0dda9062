#pragma once
// modDeclare: the icon record the library keeps, one per thread, and the shell call that takes
// it.
#include <QString>
#include <QtGlobal>

// The shell's record as the library holds it: the numbers as they go to the shell, the
// tooltip as 64 characters (text, NUL, spaces). Handles are the callers' 32-bit values.
struct NOTIFYICONDATA {
    qint32 cbSize = 0;
    qint32 hWnd = 0;
    qint32 uId = 0;
    qint32 uFlags = 0;
    qint32 ucallbackMessage = 0;
    qint32 hIcon = 0;
    QString szTip;
};

// The record of the calling thread. Its first use on a thread runs the library's start-up for
// that thread, which fills the constant fields: cbSize 88, uId 1, uFlags 7 (message, icon and
// tooltip valid), ucallbackMessage 519 (the middle-button press); window and icon 0, tooltip
// 64 NULs.
NOTIFYICONDATA& ThreadIconRecord();

// Hands the record to the shell with the request (NIM_ADD, NIM_MODIFY, NIM_DELETE): converted
// to its 88 bytes just before, and read back into the record just after. The shell's answer.
bool Shell_NotifyIcon(quint32 dwMessage, NOTIFYICONDATA& pnid);
