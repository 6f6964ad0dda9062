#pragma once
// The calendar's icon, a small month page, at every size a desktop asks for (drawn from
// icons/pelnor.svg).
#include <QIcon>

QIcon PelnorIcon();
