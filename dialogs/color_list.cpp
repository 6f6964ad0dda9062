/*
 * Fills the dialogs' colour drop-downs with eight names translated at run time, and maps between
 * list positions and colour codes through ListIndexForCode and CodeForListIndex.
 */
#include "color_list.h"

#include <QComboBox>
#include <QCoreApplication>

void FillColorList(QComboBox* list) {
    // QT_TRANSLATE_NOOP only marks the names for extraction; translate() looks them up under
    // ColorList and gives the name itself when no translation is loaded.
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("ColorList", "黒"),   QT_TRANSLATE_NOOP("ColorList", "青"),
        QT_TRANSLATE_NOOP("ColorList", "緑"),   QT_TRANSLATE_NOOP("ColorList", "水色"),
        QT_TRANSLATE_NOOP("ColorList", "赤"),   QT_TRANSLATE_NOOP("ColorList", "紫"),
        QT_TRANSLATE_NOOP("ColorList", "黄色"), QT_TRANSLATE_NOOP("ColorList", "白")};
    for (const char* name : names) {
        list->addItem(QCoreApplication::translate("ColorList", name));
    }
}

void SelectColorCode(QComboBox* list, ColorCode code) {
    list->setCurrentIndex(ListIndexForCode(code));
}

ColorCode SelectedColorCode(const QComboBox* list) {
    return CodeForListIndex(list->currentIndex());
}
