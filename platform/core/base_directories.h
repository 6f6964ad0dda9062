#pragma once
// The user's folders as the XDG base directory rules give them. A relative XDG_CONFIG_HOME or
// XDG_DATA_HOME is invalid under those rules and ignored, so its default under the home folder
// stands; Qt takes either as it is, relative to wherever the program was started.
#include <QString>
#include <QStringList>

// $XDG_CONFIG_HOME, or ~/.config.
QString ConfigHome();
// $XDG_DATA_HOME, or ~/.local/share.
QString DataHome();
// DataHome(), then each absolute folder of $XDG_DATA_DIRS (or /usr/local/share, /usr/share).
QStringList DataFolders();
