#pragma once
// clsTrelvo: puts one icon into the notification area for a window, changes it and takes it
// away. The object holds nothing: every object on a thread works on that thread's one icon
// record (mod_declare.h). Hosts reach it by name or dispatch id; every parameter is passed by
// reference, and the tooltip comes back shortened when it was too long.
#include <QObject>
#include <QString>

class clsTrelvo : public QObject {
    Q_OBJECT
    Q_CLASSINFO("ClassId", "{cf6b2ed8-e182-486c-8ab5-70f39f688cda}")
    Q_CLASSINFO("ProgId", "Trelvo.clsTrelvo")
    Q_CLASSINFO("DispId:0x60030000", "SetIcon")
    Q_CLASSINFO("DispId:0x60030001", "ReleaseIcon")
    Q_CLASSINFO("DispId:0x60030002", "CustomizeIcon")

public:
    explicit clsTrelvo(QObject* parent = nullptr);

    // Adds the icon hdlIcon with the tooltip strTips for the window hdlFrm.
    Q_INVOKABLE void SetIcon(qint32& hdlFrm, qint32& hdlIcon, QString& strTips);
    // Removes the icon the record describes.
    Q_INVOKABLE void ReleaseIcon();
    // Changes the icon: with a non-zero ChgFlg to the window, icon and tooltip given, with 0 to
    // what the record already holds.
    Q_INVOKABLE void CustomizeIcon(qint16& ChgFlg, qint32& hdlFrm, qint32& hdlIcon,
                                   QString& strTips);
};
