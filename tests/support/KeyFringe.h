#pragma once

#include <QImage>
#include <QRgb>

namespace vo {

// Fuchsia, or fuchsia blended into a card's edge: red and blue both well above green. The
// cards' own colours (red cups, blue swords, cream, gold) never are.
inline bool isPinkish(QRgb pixel) {
    return qAlpha(pixel) != 0 && qRed(pixel) - qGreen(pixel) > 60 &&
           qBlue(pixel) - qGreen(pixel) > 60;
}

// The pinkish pixels of `image`.
inline int pinkishPixels(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) count += isPinkish(argb.pixel(x, y));
    }
    return count;
}

}  // namespace vo
