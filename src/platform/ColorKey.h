#pragma once

#include <QImage>

namespace vo {

// A copy of `source` in which every pixel of the bottom-left pixel's colour is fully
// transparent and every other pixel fully opaque: how card and banner pictures lose their
// surround.
QImage withColorKey(const QImage& source);

// The same for a screen of `devicePixelRatio`: keyed first, then scaled smoothly to the
// source's logical size times the ratio (rounded) where its own density differs, so the
// key colour never blends into an edge. The result carries that devicePixelRatio.
QImage withColorKey(const QImage& source, qreal devicePixelRatio);

}  // namespace vo
