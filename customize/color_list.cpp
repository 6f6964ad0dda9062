/*
 * Fills a colour drop-down with eight fixed Japanese colour names and maps between list positions
 * and colour codes through ListIndexForCode and CodeForListIndex.
 */
#include "color_list.h"

#include <QComboBox>
#include <QStringList>

void FillColorList(QComboBox* list) {
    list->addItems({QStringLiteral("黒"), QStringLiteral("青"), QStringLiteral("緑"),
                    QStringLiteral("水色"), QStringLiteral("赤"), QStringLiteral("紫"),
                    QStringLiteral("黄色"), QStringLiteral("白")});
}

void SelectColorCode(QComboBox* list, ColorCode code) {
    list->setCurrentIndex(ListIndexForCode(code));
}

ColorCode SelectedColorCode(const QComboBox* list) {
    return CodeForListIndex(list->currentIndex());
}
