// Writes every picture of the game below the folder given on the command line.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

#include "artwork/artwork.h"

namespace {

bool save(const QDir& root, const QString& path, const QImage& image, const char* format = nullptr,
          int quality = -1) {
    const QString file = root.filePath(path);
    if (!QDir().mkpath(QFileInfo(file).path()) || !image.save(file, format, quality)) {
        std::fprintf(stderr, "draw-artwork: cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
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
    for (int id = 0; id <= artwork::kCardBackId; ++id) {
        const QString name = QString("cards/card%1.png").arg(id, 2, 10, QChar('0'));
        ok &= save(root, name, artwork::drawCard(id));
    }
    ok &= save(root, "banners/banner0.png", artwork::drawBanner("Hai vinto"));
    ok &= save(root, "banners/banner1.png", artwork::drawBanner("You win"));
    ok &= save(root, "about/product.png", artwork::drawProductPicture());
    ok &= save(root, "about/logo.jpg", artwork::drawMakerLogo(), "JPG", 95);
    for (int size : {16, 32, 48}) {
        ok &= save(root, QString("icons/veltano-ombrizo-%1.png").arg(size),
                   artwork::drawAppIcon(size));
    }
    return ok ? 0 : 1;
}
