#include "platform/PictureList.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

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
    : size_(imageSize), paths_(std::move(paths)) {
    for (std::vector<QImage>& set : images_) set.resize(static_cast<size_t>(paths_.size()));
}

QString PictureList::pathAtDensity(const QString& path, int density) {
    if (density == 1) return path;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const QString suffix = QStringLiteral("@%1x").arg(density);
    return dot < 0 ? path + suffix : path.left(dot) + suffix + path.mid(dot);
}

int PictureList::densityFor(qreal devicePixelRatio) {
    // A ratio a hair above a whole one (1.0000001 from a rounded scale) is that whole one.
    return std::clamp(int(std::ceil(devicePixelRatio - 0.01)), 1, Densities);
}

QImage PictureList::image(int index, qreal devicePixelRatio) const {
    if (index < 0 || index >= count()) return {};
    const int density = densityFor(devicePixelRatio);
    QImage& cached = images_[size_t(density - 1)][static_cast<size_t>(index)];
    if (!cached.isNull()) return cached;
    if (density == 1) {
        cached = fitted(QImage(paths_[index]), size_);
        return cached;
    }
    const QImage dense(pathAtDensity(paths_[index], density));
    cached = dense.isNull() ? image(index).scaled(size_ * density) : fitted(dense, size_ * density);
    cached.setDevicePixelRatio(density);
    return cached;
}

}  // namespace vo
