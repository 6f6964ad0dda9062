/*
 * Creates the control through the component registry by its ProgID, makes sure it is a widget,
 * names it, then writes each property by its dispatch id in a fixed order. A failure to create it
 * gives nullptr and a log line, and a refused property only costs that one property.
 */
#include "warning_label.h"

#include "component/component_activation.h"
#include "component/dispatch.h"
#include "dialog_log.h"

#include <QCoreApplication>
#include <QVariant>
#include <QWidget>

namespace {

constexpr qint32 kForeColor = 0x68030005;
constexpr qint32 kAutoSize = 0x68030011;
constexpr qint32 kFontSize = 0x68030008;
constexpr qint32 kFontBold = 0x6803000A;
constexpr qint32 kTimerInterval = 0x68030001;
constexpr qint32 kText = 0x6803000D;
constexpr qint32 kAnimationStyle = 0x68030000;

// Boolean properties take -1 for true, the dispatch convention for a true boolean.
constexpr qint16 kTrue = -1;
constexpr qint32 kRed = 255; // 0x00BBGGRR
constexpr qint16 kMarqueeLeft = 3;

} // namespace

// Looked up under the WarningLabel context, so a translation can replace the source text.
QString WarningText() {
    return QCoreApplication::translate(
        "WarningLabel", "注意！ 日本語を選択する場合は日本語のフォントを指定してください");
}

QWidget* CreateWarningLabel(QWidget* parent) {
    const Activation made = CreateObject(QStringLiteral("Plimsa.AniLabel"), parent);
    if (made.object == nullptr) {
        qCWarning(lcDialogs, "the customisation dialog shows no running warning: %s",
                  qUtf8Printable(made.error));
        return nullptr;
    }
    auto* control = qobject_cast<QWidget*>(made.object);
    if (control == nullptr) {
        qCWarning(lcDialogs, "the customisation dialog shows no running warning: "
                             "Plimsa.AniLabel made no control that can be placed");
        // The object was made under parent, so deleting it here keeps a child that is not a widget
        // from staying on there.
        delete made.object;
        return nullptr;
    }
    control->setObjectName(QStringLiteral("AniLabel1"));
    // The text, colour and size go in before the style: writing the style applies them.
    const std::pair<qint32, QVariant> setup[] = {
        {kForeColor, kRed},
        {kAutoSize, kTrue},
        {kFontSize, 11.0f},
        {kFontBold, kTrue},
        {kTimerInterval, 50},
        {kText, WarningText()},
        {kAnimationStyle, kMarqueeLeft},
    };
    for (const auto& [dispId, value] : setup) {
        const DispatchResult written = PutProperty(*control, dispId, value);
        if (!written.ok) {
            qCWarning(lcDialogs, "the running warning: %s", qUtf8Printable(written.error));
        }
    }
    return control;
}
