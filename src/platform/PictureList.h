#pragma once

#include <QImage>
#include <QSize>
#include <QStringList>

#include <vector>

namespace vo {

// A fixed number of same-sized pictures fetched by index, loaded from the program's
// resources on first use so that start-up decodes nothing.
class PictureList {
public:
    // One resource path per picture, in index order.
    PictureList(QSize imageSize, QStringList paths);

    QSize imageSize() const { return size_; }
    int count() const { return static_cast<int>(images_.size()); }

    // Picture `index` at the list's size; outside 0..count()-1 a null image.
    QImage image(int index) const;

private:
    QSize size_;
    QStringList paths_;
    mutable std::vector<QImage> images_;
};

}  // namespace vo
