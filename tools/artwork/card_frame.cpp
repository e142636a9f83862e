#include <algorithm>

#include "artwork/artwork.h"
#include "artwork/card_parts.h"

namespace artwork {
namespace {

const QColor kSeeThrough(255, 0, 255);
constexpr qreal kCornerRadius = 5.5;

// Whether the point (cx, cy), in card pixels, lies in the card outline shrunk by `inset`.
bool insideOutline(qreal cx, qreal cy, qreal inset) {
    const qreal radius = kCornerRadius - inset;
    const qreal left = inset + radius;
    const qreal right = kCardWidth - inset - radius;
    const qreal top = inset + radius;
    const qreal bottom = kCardHeight - inset - radius;
    const qreal dx = std::max({left - cx, 0.0, cx - right});
    const qreal dy = std::max({top - cy, 0.0, cy - bottom});
    return dx * dx + dy * dy <= radius * radius;
}

}  // namespace

// Pixels are set one by one so the outline stays crisp at every density: no
// blended edge colour ever sits next to the fuchsia. The edge is one card pixel
// wide, `density` device pixels.
CardCanvas blankCard(const QColor& face, int density) {
    CardCanvas card{
        canvas(QSize(kCardWidth, kCardHeight), density, QImage::Format_RGB32, kSeeThrough),
        QRegion()};
    QImage& image = card.image;
    for (int y = 0; y < image.height(); ++y) {
        const qreal cy = (y + 0.5) / density;
        int faceStart = -1;
        for (int x = 0; x < image.width(); ++x) {
            const qreal cx = (x + 0.5) / density;
            QColor colour = kSeeThrough;
            if (insideOutline(cx, cy, 1)) {
                colour = face;
                if (faceStart < 0) faceStart = x;
            } else if (insideOutline(cx, cy, 0)) {
                colour = colour::kCardEdge;
            }
            image.setPixelColor(x, y, colour);
        }
        if (faceStart >= 0) {
            card.inside += QRect(faceStart, y, image.width() - 2 * faceStart, 1);
        }
    }
    return card;
}

void clipToFace(QPainter& p, const CardCanvas& canvas) {
    const QTransform logical = p.worldTransform();
    const qreal density = canvas.image.devicePixelRatio();
    p.setWorldTransform(QTransform::fromScale(1 / density, 1 / density));
    p.setClipRegion(canvas.inside);
    p.setWorldTransform(logical);
}

}  // namespace artwork
