// Writes every picture of the game below the folder given on the command line.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>

#include "artwork/artwork.h"

namespace {

// `image` with its alpha taken out of the colours, rounded half up. Qt's own conversion rounds
// halves one way or the other depending on the processor, and the files must be the same on
// every machine.
QImage straightAlpha(const QImage& image) {
    QImage straight(image.size(), QImage::Format_ARGB32);
    straight.setDevicePixelRatio(image.devicePixelRatio());
    for (int y = 0; y < image.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(straight.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(from[x]);
            const auto unmultiplied = [alpha](int value) {
                return std::min(255, (value * 255 + alpha / 2) / alpha);
            };
            to[x] = alpha == 0 ? 0
                               : qRgba(unmultiplied(qRed(from[x])), unmultiplied(qGreen(from[x])),
                                       unmultiplied(qBlue(from[x])), alpha);
        }
    }
    return straight;
}

// Transparent pictures are drawn premultiplied and written with straight alpha.
bool save(const QDir& root, const QString& path, const QImage& drawn, const char* format = nullptr,
          int quality = -1) {
    const QString file = root.filePath(path);
    const QImage image =
        drawn.format() == QImage::Format_ARGB32_Premultiplied ? straightAlpha(drawn) : drawn;
    if (!QDir().mkpath(QFileInfo(file).path()) || !image.save(file, format, quality)) {
        std::fprintf(stderr, "draw-artwork: cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}

// Qt's name for the picture at `density` beside the plain one: "card00@2x.png".
QString atDensity(const QString& path, int density) {
    if (density == 1) return path;
    const int dot = path.lastIndexOf('.');
    return path.left(dot) + QString("@%1x").arg(density) + path.mid(dot);
}

}  // namespace

int main(int argc, char** argv) {
    // The application object is needed for fonts; run with QT_QPA_PLATFORM=offscreen.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw-artwork OUTDIR\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    for (int density : {1, 2, 3}) {
        for (int id = 0; id <= artwork::kCardBackId; ++id) {
            const QString name = QString("cards/card%1.png").arg(id, 2, 10, QChar('0'));
            ok &= save(root, atDensity(name, density), artwork::drawCard(id, density));
        }
        ok &= save(root, atDensity("banners/banner0.png", density),
                   artwork::drawBanner("Hai vinto", density));
        ok &= save(root, atDensity("banners/banner1.png", density),
                   artwork::drawBanner("You win", density));
        ok &= save(root, atDensity("about/product.png", density),
                   artwork::drawProductPicture(density));
        ok &= save(root, atDensity("about/logo.jpg", density), artwork::drawMakerLogo(density),
                   "JPG", 95);
    }
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        ok &= save(root, QString("icons/veltano-ombrizo-%1.png").arg(size),
                   artwork::drawAppIcon(size));
    }
    const QString svg = root.filePath("icons/veltano-ombrizo.svg");
    if (!artwork::writeAppIconSvg(svg)) {
        std::fprintf(stderr, "draw-artwork: cannot write %s\n", qPrintable(svg));
        ok = false;
    }
    return ok ? 0 : 1;
}
