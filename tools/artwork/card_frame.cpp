#include <algorithm>

#include "artwork/artwork.h"
#include "artwork/card_parts.h"

namespace artwork {
namespace {

const QColor kSeeThrough(255, 0, 255);
constexpr qreal kCornerRadius = 5.5;

// Whether the centre of pixel (x, y) lies in the card outline shrunk by `inset`.
bool insideOutline(int x, int y, qreal inset) {
    const qreal radius = kCornerRadius - inset;
    const qreal cx = x + 0.5;
    const qreal cy = y + 0.5;
    const qreal left = inset + radius;
    const qreal right = kCardWidth - inset - radius;
    const qreal top = inset + radius;
    const qreal bottom = kCardHeight - inset - radius;
    const qreal dx = std::max({left - cx, 0.0, cx - right});
    const qreal dy = std::max({top - cy, 0.0, cy - bottom});
    return dx * dx + dy * dy <= radius * radius;
}

}  // namespace

// Pixels are set one by one so the outline stays crisp: no blended edge
// colour ever sits next to the fuchsia.
CardCanvas blankCard(const QColor& face) {
    CardCanvas canvas{QImage(kCardWidth, kCardHeight, QImage::Format_RGB32), QRegion()};
    for (int y = 0; y < kCardHeight; ++y) {
        int faceStart = -1;
        for (int x = 0; x < kCardWidth; ++x) {
            QColor colour = kSeeThrough;
            if (insideOutline(x, y, 1)) {
                colour = face;
                if (faceStart < 0) faceStart = x;
            } else if (insideOutline(x, y, 0)) {
                colour = colour::kCardEdge;
            }
            canvas.image.setPixelColor(x, y, colour);
        }
        if (faceStart >= 0) {
            canvas.inside += QRect(faceStart, y, kCardWidth - 2 * faceStart, 1);
        }
    }
    return canvas;
}

}  // namespace artwork
