#include "platform/PictureList.h"

#include <QPainter>

namespace vo {

namespace {

// A list hands out pictures of its own size whatever the file holds: a missing or odd-sized
// file shows as black with what it has drawn at the top-left.
QImage fitted(const QImage& loaded, QSize size) {
    if (loaded.size() == size) return loaded.convertToFormat(QImage::Format_RGB32);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter(&picture).drawImage(0, 0, loaded);
    return picture;
}

}  // namespace

PictureList::PictureList(QSize imageSize, QStringList paths)
    : size_(imageSize), paths_(std::move(paths)), images_(static_cast<size_t>(paths_.size())) {}

QImage PictureList::image(int index) const {
    if (index < 0 || index >= count()) return {};
    QImage& cached = images_[static_cast<size_t>(index)];
    if (cached.isNull()) cached = fitted(QImage(paths_[index]), size_);
    return cached;
}

}  // namespace vo
