#pragma once
// The dialogs' Japanese Gothic face: "ＭＳ ゴシック" where it is installed, else the closest
// Gothic face a Linux desktop has (monospaced first, as that face is).
#include <QFont>

QFont GothicFont(double points, bool bold = false);
