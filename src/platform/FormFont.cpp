/*
 * Builds the window font from two families, tried in order, at a fixed pixel size.
 */
#include "platform/FormFont.h"

#include <QStringList>

QFont formFont() {
    QFont font(QStringList{QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    return font;
}
