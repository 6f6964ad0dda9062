#pragma once
// The customisation dialog's running warning: an AniLabel control of the Plimsa library,
// created by its ProgID and set up through its dispatch interface.
#include <QString>

class QWidget;

inline const QString kWarningText =
    QStringLiteral("注意！ 日本語を選択する場合は日本語のフォントを指定してください");

// The control under parent, already running the warning as a red, bold marquee; nothing, with a
// logged line, when no control can be created (the dialog works on without it). A property the
// control refuses is logged and the others are still set.
QWidget* CreateWarningLabel(QWidget* parent);
