// The victory banner: bold orange words with a dark rim on pure black. The game
// keys the black out; the anti-aliased edges then read as part of the dark rim.
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>

#include "artwork/artwork.h"
#include "artwork/ink.h"

namespace artwork {

QImage drawBanner(const QString& words, int density) {
    const QSize size(198, 37);
    QImage image = canvas(size, density, QImage::Format_RGB32, QColor(0, 0, 0));

    QFont font;
    font.setFamilies({"C059", "Century Schoolbook L", "DejaVu Serif"});
    font.setBold(true);
    font.setPixelSize(32);
    QPainterPath letters;
    letters.addText(0, 0, font, words);

    // Fit the words to the banner, leaving room for the rim.
    const QRectF box = letters.boundingRect();
    const qreal scale =
        std::min((size.width() - 8) / box.width(), (size.height() - 6) / box.height());
    QTransform fit;
    fit.translate(size.width() / 2.0, size.height() / 2.0);
    fit.scale(scale, scale);
    fit.translate(-box.center().x(), -box.center().y());
    letters = fit.map(letters);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPen rim(QColor(95, 40, 5), 3.2);
    rim.setJoinStyle(Qt::RoundJoin);
    p.strokePath(letters, rim);

    const QRectF fitted = letters.boundingRect();
    QLinearGradient glow(fitted.topLeft(), fitted.bottomLeft());
    glow.setColorAt(0, QColor(255, 190, 60));
    glow.setColorAt(0.5, QColor(255, 140, 0));
    glow.setColorAt(1, QColor(230, 105, 0));
    p.fillPath(letters, glow);
    return image;
}

}  // namespace artwork
