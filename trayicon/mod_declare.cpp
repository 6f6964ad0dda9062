/*
 * Keeps one icon record per thread and passes it to the notification area in its ANSI byte form.
 * AnsiRecord turns it into fields and IconRecordBytes turns those into bytes; ReadBack then writes
 * what those bytes hold back into the caller's record, so Shell_NotifyIcon changes the record it
 * is given.
 */
#include "mod_declare.h"

#include "ansi_tip_field.h"
#include "icon_record.h"
#include "notification_area.h"
#include "tip_text.h"
#include "trelvo_log.h"
#include "window_messages.h"

namespace {

NOTIFYICONDATA StartUp() {
    NOTIFYICONDATA nid;
    nid.cbSize = kIconRecordSize;
    nid.uId = 1;
    nid.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    nid.ucallbackMessage = WM_MBUTTONDOWN;
    nid.szTip = QString(kTipFieldLength, QChar(0));
    return nid;
}

// The casts keep the bit pattern, so a negative handle such as -1 goes out as 0xFFFFFFFF and comes
// back as -1.
IconRecordFields AnsiRecord(const NOTIFYICONDATA& nid) {
    IconRecordFields data;
    data.cbSize = static_cast<quint32>(nid.cbSize);
    data.hWnd = static_cast<quint32>(nid.hWnd);
    data.uID = static_cast<quint32>(nid.uId);
    data.uFlags = static_cast<quint32>(nid.uFlags);
    data.uCallbackMessage = static_cast<quint32>(nid.ucallbackMessage);
    data.hIcon = static_cast<quint32>(nid.hIcon);
    data.szTip = AnsiTipField(nid.szTip);
    return data;
}

void ReadBack(const IconRecordFields& data, NOTIFYICONDATA& nid) {
    nid.cbSize = static_cast<qint32>(data.cbSize);
    nid.hWnd = static_cast<qint32>(data.hWnd);
    nid.uId = static_cast<qint32>(data.uID);
    nid.uFlags = static_cast<qint32>(data.uFlags);
    nid.ucallbackMessage = static_cast<qint32>(data.uCallbackMessage);
    nid.hIcon = static_cast<qint32>(data.hIcon);
    nid.szTip = TipFieldFromAnsi(data.szTip);
}

} // namespace

NOTIFYICONDATA& ThreadIconRecord() {
    // Built on the first call on each thread and never shared between threads.
    thread_local NOTIFYICONDATA nid = StartUp();
    return nid;
}

bool Shell_NotifyIcon(quint32 dwMessage, NOTIFYICONDATA& pnid) {
    // The record is read back from the bytes the shell had, as for any record passed by
    // address: the tooltip is then what its ANSI form kept.
    const QByteArray bytes = IconRecordBytes(AnsiRecord(pnid));
    const bool done = NotificationAreaRequest(dwMessage, bytes);
    // Read back whether or not the shell agreed; bytes that do not parse leave the record
    // untouched.
    if (const std::optional<IconRecordFields> back = ReadIconRecord(bytes)) {
        ReadBack(*back, pnid);
    }
    if (!done) {
        qCDebug(lcTrelvo, "the shell refused request %u for window 0x%x", dwMessage,
                static_cast<quint32>(pnid.hWnd));
    }
    return done;
}
