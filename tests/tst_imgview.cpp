// The victory's view: a keyed picture laid over the surface by its alpha and clipped at
// every edge, shapes painted in logical pixels at any density, layers shown above the opaque
// surface, and the repaint of what changed.

#include "platform/ColorKey.h"
#include "platform/ImgView32.h"
#include "platform/Shapes.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTest>

#include <climits>

using namespace vo;

namespace {

constexpr QRgb Cloth = 0xff008000;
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

// A view of `size` whose surface is all cloth at `ratio`.
void clothView(ImgView32& view, QSize size, qreal ratio = 1.0) {
    view.resize(size);
    view.resetSurface(ratio, QColor(Cloth));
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
    void aKeyedPictureLeavesOutItsKeyColour() {
        QImage picture = keyedPicture().convertToFormat(QImage::Format_ARGB32);
        picture.setPixel(3, 0, Key);         // the key colour anywhere is left out
        picture.setPixel(2, 1, 0x40fe00ff);  // half transparent, near the key: kept, opaque
        ImgView32 view;
        clothView(view, {6, 5});
        view.drawPicture({1, 1}, withColorKey(picture));
        const QImage& surface = view.surface();
        QCOMPARE(surface.pixel(1, 3), Cloth);
        QCOMPARE(surface.pixel(4, 1), Cloth);
        QCOMPARE(surface.pixel(3, 2), 0xfffe00ffu);
        QCOMPARE(surface.pixel(2, 2), qRgb(11, 11, 200));
        QCOMPARE(surface.pixel(4, 3), qRgb(31, 21, 200));
    }

    void aPictureIsClippedAtEveryEdge_data() {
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

    void aPictureIsClippedAtEveryEdge() {
        QFETCH(QPoint, at);
        QFETCH(QRect, drawn);
        ImgView32 view;
        clothView(view, {10, 8});
        QRect reported;
        connect(&view, &ImgView32::surfaceChanged, [&](const QRect& area) { reported |= area; });

        QCOMPARE(view.drawPicture(at, withColorKey(keyedPicture())), drawn);
        QCOMPARE(reported, drawn);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 10; ++x) {
                QRgb expected = Cloth;
                if (drawn.contains(x, y)) {
                    const QPoint inPicture(x - at.x(), y - at.y());
                    if (inPicture != QPoint(0, 2)) {
                        expected = qRgb(10 * inPicture.x() + 1, 10 * inPicture.y() + 1, 200);
                    }
                }
                QCOMPARE(view.surface().pixel(x, y), expected);
            }
        }
    }

    // A picture of another density is drawn pixel for pixel on the surface.
    void aDensePictureKeepsItsPixels() {
        ImgView32 view;
        clothView(view, {10, 8}, 2.0);
        QCOMPARE(view.surface().size(), QSize(20, 16));
        QImage dense = withColorKey(keyedPicture().scaled(8, 6));
        dense.setDevicePixelRatio(2.0);
        QCOMPARE(view.drawPicture({3, 2}, dense), QRect(3, 2, 8, 6));
        QCOMPARE(view.surface().pixel(10, 7), qRgb(31, 21, 200));
        QCOMPARE(view.surface().pixel(3, 7), Cloth);
    }

    void blendMixesByTheSourceAlpha() {
        ImgView32 view;
        clothView(view, {1, 1});
        QImage fifthOfRed(1, 1, QImage::Format_ARGB32);
        fifthOfRed.fill(qRgba(255, 0, 0, 51));
        view.drawPicture({0, 0}, fifthOfRed);
        QCOMPARE(view.surface().pixel(0, 0), qRgb(51, 102, 0));
    }

    // Shapes are painted in logical pixels: at 2x, every edge lands twice as far.
    void aShapeIsPaintedAtTheSurfacesDensity_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QRect>("outline");  // device pixels
        QTest::addColumn<QRect>("inside");
        QTest::newRow("1x") << 1.0 << QRect(2, 1, 6, 5) << QRect(4, 3, 2, 1);
        QTest::newRow("2x") << 2.0 << QRect(4, 2, 12, 10) << QRect(8, 6, 4, 2);
    }

    void aShapeIsPaintedAtTheSurfacesDensity() {
        QFETCH(qreal, ratio);
        QFETCH(QRect, outline);
        QFETCH(QRect, inside);
        const QColor pen(0, 100, 0);
        const QColor brush(0, 0, 200);
        ImgView32 view;
        clothView(view, {10, 8}, ratio);
        QRect reported;
        connect(&view, &ImgView32::surfaceChanged, [&](const QRect& area) { reported |= area; });
        const QRect shape(2, 1, 6, 5);
        view.paintSurface(shape,
                          [&](QPainter& painter) { paintFramed(painter, shape, pen, 2, brush); });
        QCOMPARE(reported, outline);
        const QImage& surface = view.surface();
        for (int y = 0; y < surface.height(); ++y) {
            for (int x = 0; x < surface.width(); ++x) {
                const QRgb expected = inside.contains(x, y)    ? brush.rgb()
                                      : outline.contains(x, y) ? pen.rgb()
                                                               : Cloth;
                QCOMPARE(surface.pixel(x, y), expected);
            }
        }
    }

    void viewShowsItsSurfaceOpaqueWithLayersAbove() {
        ImgView32 view;
        clothView(view, {20, 10});
        view.resetSurface(1.0, QColor(0, 128, 0, 0));  // shown opaque whatever its alpha

        // The lower layer is stretched from its 4 x 3 pixels to 8 x 6: each pixel doubled.
        view.addLayer(withColorKey(keyedPicture()), QRectF(QPointF(10, 2), QPointF(18, 8)));
        QImage yellow(1, 1, QImage::Format_ARGB32);
        yellow.fill(qRgba(255, 255, 0, 255));
        view.addLayer(yellow, QRectF(16, 2, 2, 2));
        // Drawing on the surface under the layers leaves them above.
        QImage blue(20, 10, QImage::Format_ARGB32);
        blue.fill(qRgba(0, 0, 255, 255));
        view.drawPicture({0, 5}, blue);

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
        view->resetSurface(1.0, QColor(Cloth));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();

        PaintSpy spy(view);
        view->drawPicture({100, 60}, withColorKey(keyedPicture()));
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
