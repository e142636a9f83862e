#pragma once

#include <QImage>
#include <QSize>
#include <QStringList>

#include <array>
#include <vector>

namespace vo {

// A fixed number of same-sized pictures fetched by index, loaded from the program's
// resources on first use so that start-up decodes nothing. Each picture also comes drawn at
// 2x and 3x beside it ("name@2x.png"), for denser screens.
class PictureList {
public:
    // One resource path per picture (the 1x one), in index order.
    PictureList(QSize imageSize, QStringList paths);

    QSize imageSize() const { return size_; }
    int count() const { return static_cast<int>(paths_.size()); }

    // The drawn density that serves a screen of `devicePixelRatio`: 1, 2 or 3, the next one
    // up at a fractional ratio.
    static int densityFor(qreal devicePixelRatio);

    // Where the picture at `path` drawn at `density` lies: ":/a/b.png" at 2 is ":/a/b@2x.png".
    static QString pathAtDensity(const QString& path, int density);

    // Picture `index` drawn for a screen of `devicePixelRatio`: the set of densityFor(ratio),
    // with that devicePixelRatio, so that its logical size is the list's size. A dense
    // picture missing from the resources is the 1x one enlarged pixel by pixel. Outside
    // 0..count()-1 a null image.
    QImage image(int index, qreal devicePixelRatio = 1.0) const;

private:
    static constexpr int Densities = 3;

    QSize size_;
    QStringList paths_;
    mutable std::array<std::vector<QImage>, Densities> images_;  // by density - 1, then index
};

}  // namespace vo
