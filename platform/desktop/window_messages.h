#pragma once
// Messages of the window system for a window behind a handle. Qt has no messages of that
// kind; the mouse messages, the only ones anything here sends, reach the window as the mouse
// events the toolkit makes of them.
#include <QtGlobal>

// Mouse messages by number: a move, and a press, a release and a double click of each of the
// left, right and middle buttons.
inline constexpr quint32 WM_MOUSEMOVE = 0x0200;
inline constexpr quint32 WM_LBUTTONDOWN = 0x0201;
inline constexpr quint32 WM_LBUTTONUP = 0x0202;
inline constexpr quint32 WM_LBUTTONDBLCLK = 0x0203;
inline constexpr quint32 WM_RBUTTONDOWN = 0x0204;
inline constexpr quint32 WM_RBUTTONUP = 0x0205;
inline constexpr quint32 WM_RBUTTONDBLCLK = 0x0206;
inline constexpr quint32 WM_MBUTTONDOWN = 0x0207;
inline constexpr quint32 WM_MBUTTONUP = 0x0208;
inline constexpr quint32 WM_MBUTTONDBLCLK = 0x0209;

// Queues the message for the window behind the handle. A mouse message arrives as a mouse
// event of its kind and button at the point in lParam (x in the low word, y in the high word,
// both signed, in pixels of the window). False, and nothing queued, when no window has the
// handle or the message is none of the mouse messages above. User-interface thread only.
bool PostWindowMessage(quint32 window, quint32 message, quint32 wParam, quint32 lParam);
