#pragma once
// The notification icon's record as the system's notification-icon call takes it: 88 bytes,
// six 32-bit numbers in little-endian order followed by a 64-byte tooltip in the ANSI code
// page.
#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>
#include <optional>

// Requests.
inline constexpr quint32 NIM_ADD = 0;
inline constexpr quint32 NIM_MODIFY = 1;
inline constexpr quint32 NIM_DELETE = 2;

// Which of the record's fields are valid (uFlags).
inline constexpr quint32 NIF_MESSAGE = 1;
inline constexpr quint32 NIF_ICON = 2;
inline constexpr quint32 NIF_TIP = 4;

inline constexpr qsizetype kIconRecordSize = 88;
inline constexpr qsizetype kIconRecordTipSize = 64;

struct IconRecordFields {
    quint32 cbSize = kIconRecordSize;
    quint32 hWnd = 0;             // window handle: the receiver of the callback message
    quint32 uID = 0;              // the icon's number within that window
    quint32 uFlags = 0;           // NIF_*
    quint32 uCallbackMessage = 0; // the message the window receives
    quint32 hIcon = 0;            // icon handle
    QByteArray szTip = QByteArray(kIconRecordTipSize, '\0'); // ANSI text, NUL-terminated
};

// The record's 88 bytes; szTip is cut or padded with NULs to its 64 bytes.
QByteArray IconRecordBytes(const IconRecordFields& data);
// The record in 88 bytes; nothing when there are not exactly 88.
std::optional<IconRecordFields> ReadIconRecord(QByteArrayView bytes);
