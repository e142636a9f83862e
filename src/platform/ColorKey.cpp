/*
 * Makes a picture's surround transparent by colour; the density-aware version keys first through
 * the plain one, then scales the result.
 */
#include "platform/ColorKey.h"

namespace vo {

QImage withColorKey(const QImage& source) {
    QImage keyed = source.convertToFormat(QImage::Format_ARGB32);
    if (keyed.isNull()) return keyed;
    // Alpha is forced to 255 here and in the loop, so colours compare by RGB alone: 0x00ff00ff
    // matches 0xffff00ff.
    const QRgb key = keyed.pixel(0, keyed.height() - 1) | 0xff000000u;
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            const QRgb opaque = line[x] | 0xff000000u;
            line[x] = opaque == key ? 0u : opaque;
        }
    }
    return keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage withColorKey(const QImage& source, qreal devicePixelRatio) {
    QImage keyed = withColorKey(source);
    if (keyed.isNull()) return keyed;
    const QSizeF logical = source.deviceIndependentSize();
    // A picture 100 pixels wide at density 2 is 50 logical pixels; at ratio 1.5 it becomes 75.
    const QSize device(qRound(logical.width() * devicePixelRatio),
                       qRound(logical.height() * devicePixelRatio));
    if (keyed.size() != device) {
        keyed = keyed.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    keyed.setDevicePixelRatio(devicePixelRatio);
    return keyed;
}

}  // namespace vo
