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
    // Every size added is decoded at once, and the window sends them all to the window system
    // before it is first shown: the larger ones, which a title bar and a task bar do not use,
    // would take most of the start-up's work. They come with the desktop entry's icons.
    QIcon icon;
    for (int size : {16, 24, 32, 48}) {
        icon.addFile(QStringLiteral(":/icons/veltano-ombrizo-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

QString productPicturePath() { return QStringLiteral(":/about/product.png"); }

QString makerLogoPath() { return QStringLiteral(":/about/logo.jpg"); }

}  // namespace vo
