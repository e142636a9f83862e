#include "look/Artwork.h"

#include <QPixmap>

namespace vo {

QStringList cardPicturePaths() {
    QStringList paths;
    for (int index = 0; index <= 40; ++index) {
        paths << QStringLiteral(":/cards/card%1.png").arg(index, 2, 10, QLatin1Char('0'));
    }
    return paths;
}

QStringList bannerPicturePaths() {
    return {QStringLiteral(":/banners/banner0.png"), QStringLiteral(":/banners/banner1.png")};
}

namespace {

// Every size here goes to the window system when the window is first shown: the larger ones,
// which a title bar and a task bar do not use, would take most of the start-up's work. They
// come with the desktop entry's icons.
std::vector<QImage> decodeIconPictures() {
    std::vector<QImage> pictures;
    for (int size : {16, 24, 32, 48}) {
        pictures.emplace_back(QStringLiteral(":/icons/veltano-ombrizo-%1.png").arg(size));
    }
    return pictures;
}

}  // namespace

ApplicationIconLoad::ApplicationIconLoad()
    : pictures_(std::async(std::launch::async, decodeIconPictures)) {}

QIcon ApplicationIconLoad::take() {
    QIcon icon;
    for (const QImage& picture : pictures_.get()) icon.addPixmap(QPixmap::fromImage(picture));
    return icon;
}

QString productPicturePath() { return QStringLiteral(":/about/product.png"); }

QString makerLogoPath() { return QStringLiteral(":/about/logo.jpg"); }

}  // namespace vo
