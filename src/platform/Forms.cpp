#include "platform/Forms.h"

#include <QFontDatabase>
#include <QScreen>
#include <QStringList>
#include <QWidget>

namespace vo {

QFont formFont() {
    // Only an installed face is named where there is one: for a missing face, fontconfig
    // searches its substitutes at the font's first use, which took as much work as all the
    // rest the window does at start-up beyond a bare Qt window.
    static const QStringList families = [] {
        const QStringList preferred{QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")};
        for (const QString& family : preferred) {
            if (QFontDatabase::hasFamily(family)) return QStringList{family};
        }
        return preferred;
    }();
    QFont font(families);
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
