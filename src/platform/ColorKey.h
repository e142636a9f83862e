#pragma once

#include <QImage>

namespace vo {

// A copy of `source` in which every pixel of the bottom-left pixel's colour is fully
// transparent and every other pixel fully opaque: how card and banner pictures lose their
// surround.
QImage withColorKey(const QImage& source);

}  // namespace vo
