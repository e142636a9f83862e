#include "look/Artwork.h"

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

QIcon applicationIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/veltano-ombrizo-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

QString productPicturePath() { return QStringLiteral(":/about/product.png"); }

QString makerLogoPath() { return QStringLiteral(":/about/logo.jpg"); }

}  // namespace vo
