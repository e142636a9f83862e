// The artwork compiled into the program: sizes, the fuchsia surround and its clean edge.

#include "look/Artwork.h"
#include "platform/ColorKey.h"
#include "platform/PictureList.h"

#include <QGuiApplication>
#include <QTest>

using namespace vo;

namespace {

const QColor Fuchsia(255, 0, 255);

// A pixel that is not the key but close enough to read as a pink fringe on the green table.
bool isPinkish(QColor c) {
    return c != Fuchsia && c.red() > 200 && c.blue() > 200 && c.green() < 120;
}

}  // namespace

class ArtworkTest : public QObject {
    Q_OBJECT

private slots:
    void cardPictures_data() {
        QTest::addColumn<int>("index");
        for (int index = 0; index <= 40; ++index) QTest::addRow("card %d", index) << index;
    }
    void cardPictures() {
        QFETCH(int, index);
        const QImage card(cardPicturePaths().at(index));
        QCOMPARE(card.size(), QSize(57, 103));
        for (QPoint corner : {QPoint(0, 102), QPoint(0, 0), QPoint(56, 0), QPoint(56, 102)}) {
            QCOMPARE(card.pixelColor(corner), Fuchsia);
        }
        int fringe = 0;
        for (int y = 0; y < card.height(); ++y)
            for (int x = 0; x < card.width(); ++x) fringe += isPinkish(card.pixelColor(x, y));
        QCOMPARE(fringe, 0);
        // The middle of the card is the card, not the surround.
        QVERIFY(withColorKey(card).pixelColor(28, 51).alpha() == 255);
    }

    void facesDifferFromEachOther() {
        QSet<QByteArray> seen;
        for (const QString& path : cardPicturePaths()) {
            const QImage card(path);
            seen.insert(
                QByteArray(reinterpret_cast<const char*>(card.constBits()), card.sizeInBytes()));
        }
        QCOMPARE(seen.size(), 41);
    }

    void banners() {
        for (const QString& path : bannerPicturePaths()) {
            const QImage banner(path);
            QCOMPARE(banner.size(), QSize(198, 37));
            const QImage keyed = withColorKey(banner);
            int letters = 0;
            for (int y = 0; y < keyed.height(); ++y)
                for (int x = 0; x < keyed.width(); ++x)
                    letters += keyed.pixelColor(x, y).alpha() != 0;
            // Letters cover part of it; the keyed background shows around them.
            QVERIFY2(letters > 300 && letters < 198 * 37 * 3 / 4, qPrintable(path));
        }
    }

    void englishBannerIsOrange() {
        const QImage banner(bannerPicturePaths().at(1));
        const QImage keyed = withColorKey(banner);
        int orange = 0;
        for (int y = 0; y < keyed.height(); ++y) {
            for (int x = 0; x < keyed.width(); ++x) {
                const QColor c = keyed.pixelColor(x, y);
                orange += c.alpha() && c.red() > 200 && c.green() > 90 && c.green() < 190 &&
                          c.blue() < 80;
            }
        }
        QVERIFY(orange > 200);
    }

    void aboutPictures() {
        const QImage product(QStringLiteral(":/about/product.png"));
        QCOMPARE(product.size(), QSize(32, 32));
        QVERIFY(product.hasAlphaChannel());
        QCOMPARE(product.pixelColor(0, 0).alpha(), 0);
        const QImage logo(QStringLiteral(":/about/logo.jpg"));
        QCOMPARE(logo.size(), QSize(50, 51));
    }

    void applicationIcon() {
        const QIcon icon = ::applicationIcon();
        for (int size : {16, 32, 48}) {
            const QImage image(QStringLiteral(":/icons/veltano-ombrizo-%1.png").arg(size));
            QCOMPARE(image.size(), QSize(size, size));
            QVERIFY(image.hasAlphaChannel());
            QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        }
    }
};

QTEST_MAIN(ArtworkTest)
#include "tst_artwork.moc"
