#include "dialog_font.h"

#include <QStringList>

QFont GothicFont(double points, bool bold) {
    QFont font;
    // Tried in order; the first one installed is drawn.
    font.setFamilies({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
                      QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP"),
                      QStringLiteral("Noto Sans CJK JP")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
