// The 32-bit image view of the victory animation: the colour-key load, the blended and
// clipped draw, the canvas, layers shown above the opaque bitmap, and the repaint.

#include "platform/Bitmap32.h"
#include "platform/Canvas32.h"
#include "platform/ImgView32.h"

#include <QPaintEvent>
#include <QTest>

#include <climits>

using namespace vo;

namespace {

constexpr QRgb Cloth = 0x00008000;  // alpha 0: the view must show it opaque anyway
constexpr QRgb Key = 0xffff00ff;

// A 4 x 3 picture of distinct colours whose bottom-left pixel is the key colour.
QImage keyedPicture() {
    QImage picture(4, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) picture.setPixel(x, y, qRgb(10 * x + 1, 10 * y + 1, 200));
    }
    picture.setPixel(0, 2, Key);
    return picture;
}

// Records the regions the widget is asked to paint.
class PaintSpy : public QObject {
public:
    explicit PaintSpy(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

}  // namespace

class ImgViewTest : public QObject {
    Q_OBJECT

private slots:
    void colourKeyLoadLeavesOutTheBottomLeftColour() {
        QImage picture = keyedPicture().convertToFormat(QImage::Format_ARGB32);
        picture.setPixel(3, 0, Key);         // the key colour anywhere is left out
        picture.setPixel(2, 1, 0x40fe00ff);  // half transparent, near the key: kept, opaque
        Bitmap32 bitmap;
        bitmap.assignKeyed(picture);
        QCOMPARE(bitmap.rect(), QRect(0, 0, 4, 3));
        QCOMPARE(qAlpha(bitmap.pixel(0, 2)), 0);
        QCOMPARE(qAlpha(bitmap.pixel(3, 0)), 0);
        QCOMPARE(bitmap.pixel(2, 1), 0xfffe00ffu);
        QCOMPARE(bitmap.pixel(1, 1), qRgba(11, 11, 200, 255));
    }

    void blendedDrawIsClippedAtEveryEdge_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QRect>("drawn");
        QTest::newRow("inside") << QPoint(3, 2) << QRect(3, 2, 4, 3);
        QTest::newRow("over the left edge") << QPoint(-2, 1) << QRect(0, 1, 2, 3);
        QTest::newRow("over the right edge") << QPoint(8, 4) << QRect(8, 4, 2, 3);
        QTest::newRow("above the top edge") << QPoint(5, -2) << QRect(5, 0, 4, 1);
        QTest::newRow("over the bottom edge") << QPoint(1, 7) << QRect(1, 7, 4, 1);
        QTest::newRow("over a corner") << QPoint(-3, -2) << QRect(0, 0, 1, 1);
        QTest::newRow("just right of it") << QPoint(10, 0) << QRect();
        QTest::newRow("just above it") << QPoint(0, -3) << QRect();
        QTest::newRow("far off") << QPoint(INT_MAX - 1, INT_MIN) << QRect();
    }

    void blendedDrawIsClippedAtEveryEdge() {
        QFETCH(QPoint, at);
        QFETCH(QRect, drawn);
        Bitmap32 target;
        target.setSize(10, 8);
        target.clear(Cloth);
        QRect reported;
        target.setChangeHandler([&](const QRect& area) { reported |= area; });
        Bitmap32 sprite;
        sprite.assignKeyed(keyedPicture());
        sprite.setDrawMode(DrawMode::Blend);

        QCOMPARE(sprite.drawTo(target, at.x(), at.y()), drawn);
        QCOMPARE(reported, drawn);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 10; ++x) {
                QRgb expected = Cloth;
                if (drawn.contains(x, y)) {
                    const QPoint inSprite(x - at.x(), y - at.y());
                    if (inSprite != QPoint(0, 2)) {
                        expected = qRgba(10 * inSprite.x() + 1, 10 * inSprite.y() + 1, 200, 255);
                    }
                }
                QCOMPARE(target.pixel(x, y), expected);
            }
        }
    }

    void opaqueDrawCopiesEvenTheTransparentPixels() {
        Bitmap32 target;
        target.setSize(6, 6);
        target.clear(Cloth);
        Bitmap32 sprite;
        sprite.assignKeyed(keyedPicture());
        QCOMPARE(sprite.drawMode(), DrawMode::Opaque);
        sprite.drawTo(target, 1, 1);
        QCOMPARE(qAlpha(target.pixel(1, 3)), 0);
        QVERIFY(target.pixel(1, 3) != Cloth);
        QCOMPARE(target.pixel(2, 2), qRgba(11, 11, 200, 255));
    }

    void blendMixesByTheSourceAlpha() {
        Bitmap32 target;
        target.setSize(1, 1);
        target.clear(Cloth);
        Bitmap32 sprite;
        sprite.setSize(1, 1);
        sprite.clear(qRgba(255, 0, 0, 51));  // a fifth of red over the green
        sprite.setDrawMode(DrawMode::Blend);
        sprite.drawTo(target, 0, 0);
        QCOMPARE(target.pixel(0, 0), qRgba(51, 102, 0, 51));
    }

    void canvasRectangle_data() {
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<QRect>("corners");  // (x1, y1) to (x2, y2), the second just outside
        QTest::addColumn<QRect>("outline");  // the pixels painted, as drawn
        QTest::newRow("thin pen") << 1 << QRect(QPoint(2, 1), QPoint(6, 5))
                                  << QRect(QPoint(2, 1), QPoint(5, 4));
        QTest::newRow("pen of 2, as the foundations")
            << 2 << QRect(QPoint(3, 3), QPoint(9, 8)) << QRect(QPoint(2, 2), QPoint(8, 7));
        QTest::newRow("pen of 3") << 3 << QRect(QPoint(3, 3), QPoint(10, 10))
                                  << QRect(QPoint(2, 2), QPoint(10, 10));
        QTest::newRow("cut by the edge")
            << 2 << QRect(QPoint(0, 0), QPoint(5, 20)) << QRect(QPoint(-1, -1), QPoint(4, 19));
    }

    void canvasRectangle() {
        QFETCH(int, penWidth);
        QFETCH(QRect, corners);
        QFETCH(QRect, outline);
        const QColor pen(0, 100, 0);
        const QColor brush(0, 128, 0);
        Bitmap32 bitmap;
        bitmap.setSize(12, 12);
        bitmap.clear(Cloth);
        Canvas32 canvas(bitmap);
        canvas.setPenWidth(penWidth);
        canvas.setPenColor(pen);
        canvas.setBrushColor(brush);
        // QRect's right and bottom are inclusive: the corners' second point is right()/bottom().
        canvas.rectangle(corners.left(), corners.top(), corners.right(), corners.bottom());

        const QRect inside = outline.adjusted(penWidth, penWidth, -penWidth, -penWidth);
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 12; ++x) {
                const QRgb expected = inside.contains(x, y)    ? brush.rgba()
                                      : outline.contains(x, y) ? pen.rgba()
                                                               : Cloth;
                QCOMPARE(bitmap.pixel(x, y), expected);
            }
        }
    }

    void canvasDrawsAPictureWithoutItsKeyColour() {
        Bitmap32 bitmap;
        bitmap.setSize(6, 5);
        bitmap.clear(Cloth);
        Canvas32(bitmap).drawTransparent(1, 1, keyedPicture());
        QCOMPARE(bitmap.pixel(1, 3), Cloth);
        QCOMPARE(bitmap.pixel(4, 3), qRgba(31, 21, 200, 255));
    }

    void viewShowsItsBitmapOpaqueWithLayersAbove() {
        ImgView32 view;
        view.resize(20, 10);
        view.bitmap().setSize(20, 10);
        view.bitmap().clear(Cloth);

        // The layer is stretched from its 4 x 3 pixels to 8 x 6: each pixel doubled.
        BitmapLayer* lower = view.addBitmapLayer();
        lower->bitmap().assignKeyed(keyedPicture());
        lower->bitmap().setDrawMode(DrawMode::Blend);
        lower->setLocation(QRectF(QPointF(10, 2), QPointF(18, 8)));
        BitmapLayer* upper = view.addBitmapLayer();
        upper->bitmap().setSize(1, 1);
        upper->bitmap().clear(qRgba(255, 255, 0, 255));
        upper->bitmap().setDrawMode(DrawMode::Blend);
        upper->setLocation(QRectF(16, 2, 2, 2));
        // Drawing on the bitmap under the layers leaves them above.
        Bitmap32 under;
        under.setSize(20, 10);
        under.clear(qRgba(0, 0, 255, 255));
        under.drawTo(view.bitmap(), 0, 5);

        QCOMPARE(view.layerCount(), 2);
        const QImage shown = view.grab().toImage();
        QCOMPARE(shown.pixelColor(2, 2), QColor(0, 128, 0));  // the cloth, opaque
        QCOMPARE(shown.pixelColor(2, 7), QColor(0, 0, 255));
        QCOMPARE(shown.pixelColor(13, 3), QColor(11, 1, 200));   // lower layer pixel (1, 0)
        QCOMPARE(shown.pixelColor(13, 7), QColor(11, 21, 200));  // pixel (1, 2) over blue
        QCOMPARE(shown.pixelColor(10, 7), QColor(0, 0, 255));    // its key pixel lets blue through
        QCOMPARE(shown.pixelColor(11, 6), QColor(0, 0, 255));
        QCOMPARE(shown.pixelColor(16, 3), QColor(255, 255, 0));  // the upper layer wins
        QCOMPARE(shown.pixelColor(19, 3), QColor(0, 128, 0));    // right of both layers
    }

    void aChangeRepaintsOnlyItsArea() {
        QWidget window;
        window.resize(300, 200);
        auto* view = new ImgView32(&window);
        view->setGeometry(0, 0, 300, 200);
        view->bitmap().setSize(300, 200);
        view->bitmap().clear(Cloth);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();

        PaintSpy spy(view);
        Bitmap32 sprite;
        sprite.assignKeyed(keyedPicture());
        sprite.setDrawMode(DrawMode::Blend);
        sprite.drawTo(view->bitmap(), 100, 60);
        QTRY_VERIFY(!spy.painted.isEmpty());
        QCOMPARE(spy.painted, QRegion(100, 60, 4, 3));
    }

    void viewStaysAboveSiblingsAddedLater() {
        QWidget parent;
        parent.resize(100, 100);
        auto* view = new ImgView32(&parent);
        view->setGeometry(0, 0, 100, 100);
        auto* before = new QWidget(&parent);
        before->setGeometry(10, 10, 20, 20);
        auto* after = new QWidget();  // made apart, then put on the parent, as cards are
        after->setGeometry(40, 40, 20, 20);
        after->setParent(&parent);
        parent.show();
        QCOMPARE(parent.childAt(15, 15), view);
        QCOMPARE(parent.childAt(45, 45), view);
        view->hide();
        QCOMPARE(parent.childAt(45, 45), after);
    }
};

QTEST_MAIN(ImgViewTest)
#include "tst_imgview.moc"
