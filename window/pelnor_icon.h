#pragma once
// The calendar's icon, a small month page, at the sizes a tray or a window frame draws
// (drawn from icons/pelnor.svg).
#include <QIcon>

QIcon PelnorIcon();
