/*
 * Draws flat pictures, saves them as PNG files in a temporary folder and hands their paths to the
 * form.
 */
#include "support/PlainCards.h"

#include "app/TForm1.h"
#include "look/TableLook.h"

#include <QImage>

namespace vo {

PlainCards::PlainCards(TForm1& form) {
    QStringList cards;
    // Runs one past the last card id, giving 41 pictures; the extra one, index 40, gets the colour
    // (180, 130, 90).
    for (int id = 0; id <= CardCount; ++id) {
        QImage card(CardSize, QImage::Format_RGB32);
        card.fill(cardColour(id));
        card.setPixel(0, CardSize.height() - 1, qRgb(255, 0, 255));
        cards << save(card, QStringLiteral("card%1.png").arg(id));
    }
    QImage banner(BannerSize, QImage::Format_RGB32);
    banner.fill(Qt::black);
    for (int y = 8; y < 29; ++y) {
        for (int x = 20; x < 178; ++x) banner.setPixel(x, y, PlainBannerOrange);
    }
    const QString path = save(banner, QStringLiteral("banner.png"));
    // Both banner entries name the same file, so either index shows the same picture.
    form.usePictures(PictureList(CardSize, cards), PictureList(BannerSize, {path, path}));
}

QString PlainCards::save(const QImage& image, const QString& name) {
    const QString path = dir_.filePath(name);
    image.save(path);
    return path;
}

}  // namespace vo
