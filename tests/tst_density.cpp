// The table and the victory on screens of every density: the pictures drawn for the screen,
// one picture pixel to one device pixel, and no fuchsia at the cards' edges where a fractional
// ratio scales them. CTest runs this at 1x, 2x and 1.5x (QT_SCALE_FACTOR).

#include "about/TFormAbout.h"
#include "core/CardId.h"
#include "core/TableGeometry.h"
#include "look/Artwork.h"
#include "look/TableLook.h"
#include "platform/ColorKey.h"
#include "platform/ImgView32.h"
#include "platform/PictureList.h"
#include "platform/Shapes.h"
#include "support/GameFixture.h"
#include "support/KeyFringe.h"
#include "table/TImageZund.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <cmath>

using namespace vo;

namespace {

// The ratio this run was started with: QT_SCALE_FACTOR, 1 without it.
qreal askedRatio() {
    bool ok = false;
    const qreal ratio = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? ratio : 1.0;
}

bool isWholeRatio(qreal ratio) { return ratio == std::floor(ratio); }

// The artwork file of `path` (":/cards/card07.png") drawn at `density`, its surround keyed.
QImage keyedArtwork(const QString& path, int density) {
    const QImage picture(PictureList::pathAtDensity(path, density));
    return withColorKey(picture).convertToFormat(QImage::Format_ARGB32);
}

QString cardPath(int index) {
    return QStringLiteral(":/cards/card%1.png").arg(index, 2, 10, QLatin1Char('0'));
}

// Compares every opaque pixel of `artwork` with `shown` at `at` (device pixels).
void compareOpaquePixels(const QImage& shown, QPoint at, const QImage& artwork) {
    QVERIFY(QRect(at, artwork.size()).intersects(shown.rect()));
    int compared = 0;
    for (int y = 0; y < artwork.height(); ++y) {
        for (int x = 0; x < artwork.width(); ++x) {
            const QRgb drawn = artwork.pixel(x, y);
            if (qAlpha(drawn) != 255) continue;
            const QRgb seen = shown.pixel(at + QPoint(x, y)) | 0xff000000u;
            if (seen != drawn) {
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2: %3 shown, %4 drawn")
                                     .arg(x)
                                     .arg(y)
                                     .arg(seen, 8, 16)
                                     .arg(drawn, 8, 16)));
            }
            ++compared;
        }
    }
    QVERIFY(compared > 0);
}

void verifyNothingPinkish(const QImage& shown) { QCOMPARE(pinkishPixels(shown), 0); }

}  // namespace

class DensityTest : public QObject {
    Q_OBJECT

private slots:
    void theScreenHasTheRatioAsked() {
        GameFixture game;
        game.form().show();
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), askedRatio());
        QCOMPARE(game.form().devicePixelRatioF(), askedRatio());
        QCOMPARE(game.form().tableSurface()->size(), TableSize);  // the layout stays logical
    }

    void aDealtCardShowsThePictureDrawnForTheScreen_data() {
        QTest::addColumn<bool>("faceUp");
        QTest::newRow("face up") << true;
        QTest::newRow("face down, the back") << false;
    }

    void aDealtCardShowsThePictureDrawnForTheScreen() {
        QFETCH(bool, faceUp);
        GameFixture game;
        game.form().show();
        game.deal();
        const qreal ratio = askedRatio();
        for (TImageZund* card : game.cards()) {
            if (game.cardOf(card).faceDown == faceUp) continue;
            QCOMPARE(card->size(), CardSize);
            const QImage shown = card->grab().toImage();
            QCOMPARE(shown.size(),
                     QSize(qRound(CardSize.width() * ratio), qRound(CardSize.height() * ratio)));
            verifyNothingPinkish(shown);
            if (isWholeRatio(ratio)) {
                const int index = faceUp ? card->CardId : CardBackImage;
                compareOpaquePixels(shown, {0, 0}, keyedArtwork(cardPath(index), int(ratio)));
            }
        }
    }

    void theTableShowsNoKeyColour() {
        GameFixture game;
        game.form().show();
        game.deal();
        verifyNothingPinkish(game.form().tableSurface()->grab().toImage());
    }

    // Stopped at its first pause, the run has drawn the won table: kings on the foundations
    // under the banner.
    void theVictoryIsDrawnAtTheScreensDensity() {
        GameFixture game;
        game.form().show();
        game.deal();
        game.onPause = [&game](int) { game.form().pacing().stopAnimations(); };
        game.victory().ForceFinish();
        const qreal ratio = askedRatio();
        ImgView32& view = *game.form().victoryView();
        QCOMPARE(view.surfaceRatio(), ratio);
        QCOMPARE(view.surface().width(), qRound(view.width() * ratio));
        const QImage shown = view.grab().toImage();
        QCOMPARE(shown.size(), view.surface().size());
        verifyNothingPinkish(shown);
        if (!isWholeRatio(ratio)) return;
        const int density = int(ratio);
        const int border = game.form().tableSurface()->penWidth();
        compareOpaquePixels(shown, QPoint(200, 254) * density,
                            keyedArtwork(QStringLiteral(":/banners/banner1.png"), density));
        for (int slot = 0; slot < SlotCount; ++slot) {
            const QPoint at(AceSlots[slot].x - border, AceSlots[slot].y - border);
            compareOpaquePixels(shown, at * density,
                                keyedArtwork(cardPath(cardIdOf(slot, KingRank)), density));
        }
        // A foundation's outline, where the table shows it: 2 logical pixels of dark green, as
        // many device pixels wider, then the cloth; at the left of slot 3, below its king.
        const QRect outline = FoundationOutline(2).translated(-border, -border);
        const int y = (outline.bottom() - 2) * density;
        QCOMPARE(shown.pixel(outline.left() * density - 1, y), TableGreen.rgb());
        for (int x = 0; x < OutlinePenWidth * density; ++x) {
            QCOMPARE(shown.pixel(outline.left() * density + x, y), OutlineGreen.rgb());
        }
        QCOMPARE(shown.pixel((outline.left() + OutlinePenWidth) * density, y), TableGreen.rgb());
    }

    // Every run lays its banner again over the earlier ones: the tenth shows as the first,
    // soft edges and all at a fractional scale.
    void theTenthBannerIsTheFirsts() {
        GameFixture game;
        game.form().show();
        game.deal();
        game.onPause = [&game](int) { game.form().pacing().stopAnimations(); };
        ImgView32& view = *game.form().victoryView();
        const QRect banner(200, 254, 198, 37);
        game.victory().ForceFinish();
        const QImage first = view.grab(banner).toImage();
        for (int run = 2; run <= 10; ++run) game.victory().ForceFinish();
        const QImage tenth = view.grab(banner).toImage();
        QCOMPARE(tenth.size(), first.size());
        int differing = 0;
        for (int y = 0; y < first.height(); ++y) {
            for (int x = 0; x < first.width(); ++x)
                differing += first.pixel(x, y) != tenth.pixel(x, y);
        }
        QCOMPARE(differing, 0);
    }

    void theAboutDialogShowsThePicturesDrawnForTheScreen() {
        GameFixture game;
        TFormAbout about(QStringLiteral("Veltano Ombrizo"), &game.form());
        const int density = PictureList::densityFor(askedRatio());
        const QPixmap shown = about.findChild<QLabel*>(QStringLiteral("ImageProduct"))->pixmap();
        QCOMPARE(shown.deviceIndependentSize(), QSizeF(32, 32));
        // Premultiplied on both sides, as the pixmap holds it (see tst_artwork).
        QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 QImage(PictureList::pathAtDensity(productPicturePath(), density))
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    // Forty flights leave trails of scaled cards: none of them shows fuchsia at its corners.
    void aWholeVictoryShowsNoKeyColour() {
        GameFixture game;
        game.form().show();
        game.deal();
        game.victory().ForceFinish();
        verifyNothingPinkish(game.form().victoryView()->grab().toImage());
    }
};

QTEST_MAIN(DensityTest)
#include "tst_density.moc"
