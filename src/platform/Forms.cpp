#include "platform/Forms.h"

#include <QScreen>
#include <QStringList>
#include <QWidget>

namespace vo {

QFont formFont() {
    QFont font(QStringList{QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    return font;
}

void centreOnScreen(QWidget& window) {
    // A window's position is its frame's, the title bar included once it has one.
    if (const QScreen* screen = window.screen()) {
        window.move(window.pos() + screen->availableGeometry().center() -
                    window.frameGeometry().center());
    }
}

}  // namespace vo
