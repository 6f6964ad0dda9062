#pragma once
// The dialogs' colour lists: the eight colour names in list order, selected by colour code.
#include "color_code.h"

class QComboBox;

// Puts the eight names in an empty drop-down list.
void FillColorList(QComboBox* list);
// Selects the entry of a code; a code without an entry (1 to 7, or outside 0 to 15) leaves the
// list without a selection.
void SelectColorCode(QComboBox* list, ColorCode code);
// The code of the selected entry; 7 when nothing is selected.
ColorCode SelectedColorCode(const QComboBox* list);
