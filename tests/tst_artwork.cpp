// The artwork compiled into the program, at every density: sizes, the fuchsia surround and
// its clean edge, the black behind the banners, and the same drawing at 1x, 2x and 3x.

#include "look/Artwork.h"
#include "look/TableLook.h"
#include "platform/ColorKey.h"
#include "platform/PictureList.h"

#include <QGuiApplication>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace vo;

namespace {

const QColor Fuchsia(255, 0, 255);
const QColor Black(0, 0, 0);
const int IconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// A pixel that is not the key but close enough to read as a pink fringe on the green table.
bool isPinkish(QColor c) {
    return c != Fuchsia && c.red() > 200 && c.blue() > 200 && c.green() < 120;
}

// Qt's name for the picture drawn at `density`: ":/cards/card00@2x.png".
QString atDensity(const QString& path, int density) {
    if (density == 1) return path;
    const int dot = path.lastIndexOf('.');
    return path.left(dot) + QStringLiteral("@%1x").arg(density) + path.mid(dot);
}

// Every picture drawn at 1x, 2x and 3x, by its 1x name.
QStringList densityPicturePaths() {
    return cardPicturePaths() + bannerPicturePaths() +
           QStringList{productPicturePath(), makerLogoPath()};
}

QString iconPath(int size) { return QStringLiteral(":/icons/veltano-ombrizo-%1.png").arg(size); }

// How far the centre of device pixel (x, y) lies outside the card's rounded outline, in card
// pixels; negative inside.
qreal beyondCardOutline(int x, int y, int density) {
    const qreal radius = 5.5;
    const qreal cx = (x + 0.5) / density;
    const qreal cy = (y + 0.5) / density;
    const qreal dx = std::max({radius - cx, 0.0, cx - (CardSize.width() - radius)});
    const qreal dy = std::max({radius - cy, 0.0, cy - (CardSize.height() - radius)});
    if (dx == 0 && dy == 0) {
        return -std::min({cx, cy, CardSize.width() - cx, CardSize.height() - cy});
    }
    return std::hypot(dx, dy) - radius;
}

// Every pixel 4-adjacent to a pixel of colour `key` and not of that colour itself.
QSet<QRgb> coloursBeside(const QImage& image, const QColor& key) {
    QSet<QRgb> colours;
    const QRgb keyRgb = key.rgb();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb here = image.pixel(x, y);
            if (here == keyRgb) continue;
            for (QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint next = QPoint(x, y) + step;
                if (image.rect().contains(next) && image.pixel(next) == keyRgb) {
                    colours.insert(here);
                }
            }
        }
    }
    return colours;
}

// Mean difference per colour channel, 0 to 255, of two pictures of the same size.
double meanDifference(const QImage& a, const QImage& b) {
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum / (4.0 * left.width() * left.height());
}

}  // namespace

class ArtworkTest : public QObject {
    Q_OBJECT

    // Rows of every picture drawn at 2x and 3x, with its density.
    static void densePictureRows() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("density");
        for (int density : {2, 3}) {
            for (const QString& path : densityPicturePaths()) {
                QTest::addRow("%s @%dx", qPrintable(path), density) << path << density;
            }
        }
    }

    static void densityRows() {
        QTest::addColumn<int>("density");
        for (int density : {1, 2, 3}) QTest::addRow("@%dx", density) << density;
    }

private slots:
    void cardPictures_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("density");
        for (int density : {1, 2, 3}) {
            for (int index = 0; index <= 40; ++index) {
                QTest::addRow("card %d @%dx", index, density) << index << density;
            }
        }
    }
    void cardPictures() {
        QFETCH(int, index);
        QFETCH(int, density);
        const QImage card(atDensity(cardPicturePaths().at(index), density));
        QCOMPARE(card.size(), CardSize * density);
        const int right = card.width() - 1;
        const int bottom = card.height() - 1;
        // The bottom-left pixel gives the key colour.
        for (QPoint corner :
             {QPoint(0, bottom), QPoint(0, 0), QPoint(right, 0), QPoint(right, bottom)}) {
            QCOMPARE(card.pixelColor(corner), Fuchsia);
        }
        // Clearly outside the rounded outline the key holds exactly; clearly inside, the card
        // shows. Half a device pixel either side of the outline is the outline's own choice.
        const qreal margin = 0.5 / density;
        int fringe = 0, keyOutside = 0, holesInside = 0;
        for (int y = 0; y < card.height(); ++y) {
            for (int x = 0; x < card.width(); ++x) {
                const QColor colour = card.pixelColor(x, y);
                const qreal beyond = beyondCardOutline(x, y, density);
                fringe += isPinkish(colour);
                keyOutside += beyond > margin && colour != Fuchsia;
                holesInside += beyond < -margin && colour == Fuchsia;
            }
        }
        QCOMPARE(fringe, 0);
        QCOMPARE(keyOutside, 0);
        QCOMPARE(holesInside, 0);
        // Only the crisp outline touches the key: one colour, no blend with the fuchsia.
        const QSet<QRgb> edge = coloursBeside(card, Fuchsia);
        QCOMPARE(edge.size(), 1);
        QVERIFY(!isPinkish(QColor(*edge.begin())));
        // The middle of the card is the card, not the surround.
        QVERIFY(withColorKey(card).pixelColor(card.width() / 2, card.height() / 2).alpha() == 255);
    }

    void facesDifferFromEachOther_data() { densityRows(); }
    void facesDifferFromEachOther() {
        QFETCH(int, density);
        QSet<QByteArray> seen;
        for (const QString& path : cardPicturePaths()) {
            const QImage card(atDensity(path, density));
            seen.insert(
                QByteArray(reinterpret_cast<const char*>(card.constBits()), card.sizeInBytes()));
        }
        QCOMPARE(seen.size(), 41);
    }

    void banners_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("density");
        for (int density : {1, 2, 3}) {
            for (int index : {0, 1}) {
                QTest::addRow("banner %d @%dx", index, density) << index << density;
            }
        }
    }
    void banners() {
        QFETCH(int, index);
        QFETCH(int, density);
        const QImage banner(atDensity(bannerPicturePaths().at(index), density));
        QCOMPARE(banner.size(), BannerSize * density);
        // The background, the bottom-left pixel among it, is exactly the black that is keyed.
        const int right = banner.width() - 1;
        const int bottom = banner.height() - 1;
        for (int x = 0; x <= right; ++x) {
            QCOMPARE(banner.pixelColor(x, 0), Black);
            QCOMPARE(banner.pixelColor(x, bottom), Black);
        }
        for (int y = 0; y <= bottom; ++y) {
            QCOMPARE(banner.pixelColor(0, y), Black);
            QCOMPARE(banner.pixelColor(right, y), Black);
        }
        const QImage keyed = withColorKey(banner);
        // Letter ink is at least half as bright as the dark rim; fainter pixels are the
        // anti-aliased edge fading into the black.
        const auto inked = [&](int x, int y) { return qGray(banner.pixel(x, y)) > 26; };
        int letters = 0, pinholes = 0;
        for (int y = 0; y < keyed.height(); ++y) {
            for (int x = 0; x < keyed.width(); ++x) {
                const bool letter = keyed.pixelColor(x, y).alpha() != 0;
                letters += letter;
                if (letter || x == 0 || y == 0 || x == right || y == bottom) continue;
                // A black pixel amid the ink would show the table through the letters.
                bool amidInk = true;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (dx || dy) amidInk &= inked(x + dx, y + dy);
                pinholes += amidInk;
            }
        }
        QCOMPARE(pinholes, 0);
        // Letters cover part of it; the keyed background shows around them.
        const int area = BannerSize.width() * BannerSize.height() * density * density;
        QVERIFY2(letters > 300 * density * density && letters < area * 3 / 4,
                 qPrintable(QString::number(letters)));
    }

    void englishBannerIsOrange_data() { densityRows(); }
    void englishBannerIsOrange() {
        QFETCH(int, density);
        const QImage banner(atDensity(bannerPicturePaths().at(1), density));
        const QImage keyed = withColorKey(banner);
        int orange = 0;
        for (int y = 0; y < keyed.height(); ++y) {
            for (int x = 0; x < keyed.width(); ++x) {
                const QColor c = keyed.pixelColor(x, y);
                orange += c.alpha() && c.red() > 200 && c.green() > 90 && c.green() < 190 &&
                          c.blue() < 80;
            }
        }
        QVERIFY(orange > 200 * density * density);
    }

    void aboutPictures_data() { densityRows(); }
    void aboutPictures() {
        QFETCH(int, density);
        const QImage product(atDensity(productPicturePath(), density));
        QCOMPARE(product.size(), QSize(32, 32) * density);
        QVERIFY(product.hasAlphaChannel());
        QCOMPARE(product.pixelColor(0, 0).alpha(), 0);
        const QImage logo(atDensity(makerLogoPath(), density));
        QCOMPARE(logo.size(), QSize(50, 51) * density);
    }

    // A denser picture brought down to 1x looks like the 1x one, more than like any other
    // picture of that size: the same drawing at the same place, not a part of it or another.
    void sameDrawingAtEveryDensity_data() { densePictureRows(); }
    void sameDrawingAtEveryDensity() {
        QFETCH(QString, path);
        QFETCH(int, density);
        const QImage plain(path);
        const QImage dense(atDensity(path, density));
        QCOMPARE(dense.size(), plain.size() * density);
        const QImage reduced =
            dense.scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double difference = meanDifference(reduced, plain);
        QVERIFY2(difference < 12, qPrintable(QString::number(difference)));
        for (const QString& other : densityPicturePaths()) {
            const QImage otherPlain(other);
            if (other == path || otherPlain.size() != plain.size()) continue;
            QVERIFY2(meanDifference(reduced, otherPlain) > difference, qPrintable(other));
        }
    }

    // A denser picture is drawn at its size, not the 1x one enlarged: a good share of its
    // density-by-density blocks hold more than one colour, where an enlarged one has none.
    void drawnAtDensityNotEnlarged_data() { densePictureRows(); }
    void drawnAtDensityNotEnlarged() {
        QFETCH(QString, path);
        QFETCH(int, density);
        const QImage dense =
            QImage(atDensity(path, density)).convertToFormat(QImage::Format_ARGB32);
        int blocks = 0, detailed = 0;
        for (int top = 0; top < dense.height(); top += density) {
            for (int left = 0; left < dense.width(); left += density, ++blocks) {
                bool uniform = true;
                for (int y = top; y < top + density; ++y)
                    for (int x = left; x < left + density; ++x)
                        uniform &= dense.pixel(x, y) == dense.pixel(left, top);
                detailed += !uniform;
            }
        }
        QVERIFY2(detailed * 20 > blocks,
                 qPrintable(QStringLiteral("%1 of %2 blocks").arg(detailed).arg(blocks)));
    }

    void iconPictures_data() {
        QTest::addColumn<int>("size");
        for (int size : IconSizes) QTest::addRow("%d", size) << size;
    }
    void iconPictures() {
        QFETCH(int, size);
        const QImage image(iconPath(size));
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        if (size <= 48) return;
        // Larger icons are the 48-pixel design drawn bigger.
        const QImage reduced =
            image.scaled(48, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double difference = meanDifference(reduced, QImage(iconPath(48)));
        QVERIFY2(difference < 8, qPrintable(QString::number(difference)));
    }

    void applicationIcon() {
        ApplicationIconLoad load;
        const QIcon icon = load.take();
        QCOMPARE(icon.availableSizes(),
                 QList<QSize>({QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48)}));
        // A pixmap holds premultiplied pixels: compared as such, since taking the alpha back
        // out rounds differently from one processor to another.
        QCOMPARE(icon.pixmap(48).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 QImage(iconPath(48)).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
};

QTEST_MAIN(ArtworkTest)
#include "tst_artwork.moc"
