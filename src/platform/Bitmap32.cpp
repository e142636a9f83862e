#include "platform/Bitmap32.h"

#include "platform/ColorKey.h"

#include <algorithm>
#include <cstring>

namespace vo {

namespace {

// a * b / 255, rounded, for bytes.
inline quint32 mulDiv255(quint32 a, quint32 b) {
    const quint32 t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// `over` laid on `under` by the alpha of `over`. The colour ignores the alpha of `under`:
// a surface that is shown opaque keeps its colour whatever alpha it was filled with.
inline QRgb blendPixel(QRgb over, QRgb under) {
    const quint32 alpha = qAlpha(over);
    if (alpha == 255) return over;
    if (alpha == 0) return under;
    const quint32 rest = 255 - alpha;
    const auto mix = [&](quint32 o, quint32 u) { return mulDiv255(o, alpha) + mulDiv255(u, rest); };
    return qRgba(int(mix(qRed(over), qRed(under))), int(mix(qGreen(over), qGreen(under))),
                 int(mix(qBlue(over), qBlue(under))), int(alpha + mulDiv255(qAlpha(under), rest)));
}

}  // namespace

void Bitmap32::setSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        image_ = QImage();
        return;
    }
    if (image_.width() != width || image_.height() != height) {
        image_ = QImage(width, height, QImage::Format_ARGB32);
    }
    image_.fill(0u);
    changed(image_.rect());
}

void Bitmap32::clear(QRgb argb) {
    image_.fill(argb);
    changed(image_.rect());
}

void Bitmap32::setDrawMode(DrawMode mode) {
    drawMode_ = mode;
    changed(image_.rect());
}

void Bitmap32::assignKeyed(const QImage& picture, qreal devicePixelRatio) {
    image_ = withColorKey(picture, devicePixelRatio).convertToFormat(QImage::Format_ARGB32);
    // The bitmap counts device pixels, whatever screen the picture was drawn for.
    image_.setDevicePixelRatio(1.0);
    changed(image_.rect());
}

QRect Bitmap32::drawTo(Bitmap32& target, int x, int y) const {
    // In 64 bits: a card may be far off the table without the edges overflowing.
    const long long left = std::max<long long>(x, 0);
    const long long top = std::max<long long>(y, 0);
    const long long right =
        std::min<long long>(static_cast<long long>(x) + width(), target.width());
    const long long bottom =
        std::min<long long>(static_cast<long long>(y) + height(), target.height());
    if (left >= right || top >= bottom) return {};

    const QRect area(int(left), int(top), int(right - left), int(bottom - top));
    const int sourceLeft = int(left - x);
    uchar* const targetBits = target.image_.bits();  // detaches once, if at all
    const qsizetype targetStride = target.image_.bytesPerLine();
    for (int row = area.top(); row <= area.bottom(); ++row) {
        const auto* from =
            reinterpret_cast<const QRgb*>(image_.constScanLine(row - y)) + sourceLeft;
        auto* to = reinterpret_cast<QRgb*>(targetBits + row * targetStride) + area.left();
        if (drawMode_ == DrawMode::Opaque) {
            std::memcpy(to, from, sizeof(QRgb) * size_t(area.width()));
        } else {
            for (int i = 0; i < area.width(); ++i) to[i] = blendPixel(from[i], to[i]);
        }
    }
    target.changed(area);
    return area;
}

void Bitmap32::paint(const QRect& area, const std::function<void(QImage&)>& draw) {
    if (image_.isNull()) return;
    draw(image_);
    changed(area & image_.rect());
}

void Bitmap32::changed(const QRect& area) const {
    if (onChange_ && !area.isEmpty()) onChange_(area);
}

}  // namespace vo
