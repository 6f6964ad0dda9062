#include "cls_trelvo.h"

#include "icon_record.h"
#include "mod_declare.h"
#include "tip_text.h"

namespace {

// Window, icon and tooltip into the record; the caller's tooltip comes back fitted.
void Describe(NOTIFYICONDATA& nid, qint32 hdlFrm, qint32 hdlIcon, QString& strTips) {
    nid.hWnd = hdlFrm;
    nid.hIcon = hdlIcon;
    strTips = FittedTips(strTips);
    nid.szTip = TipField(strTips);
}

} // namespace

clsTrelvo::clsTrelvo(QObject* parent) : QObject(parent) {}

// No method reports anything: a refusal of the shell leaves its icon as it was, and the record
// keeps what the call put there.
void clsTrelvo::SetIcon(qint32& hdlFrm, qint32& hdlIcon, QString& strTips) {
    NOTIFYICONDATA& nid = ThreadIconRecord();
    Describe(nid, hdlFrm, hdlIcon, strTips);
    Shell_NotifyIcon(NIM_ADD, nid);
}

void clsTrelvo::ReleaseIcon() {
    Shell_NotifyIcon(NIM_DELETE, ThreadIconRecord());
}

void clsTrelvo::CustomizeIcon(qint16& ChgFlg, qint32& hdlFrm, qint32& hdlIcon, QString& strTips) {
    NOTIFYICONDATA& nid = ThreadIconRecord();
    if (ChgFlg != 0) {
        Describe(nid, hdlFrm, hdlIcon, strTips);
    }
    Shell_NotifyIcon(NIM_MODIFY, nid);
}
