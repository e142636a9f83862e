// The table's proximity test and its three queries, over hand-made tables.

#include "core/TableGeometry.h"

#include <QTest>

using namespace vo;

// Qt's test data tables store their values as QVariant, so these types must be declared as
// metatypes before addColumn and QFETCH can carry them.
Q_DECLARE_METATYPE(Point)
Q_DECLARE_METATYPE(TableCards)

namespace {

// The one point serves as both position and home, so the card lies at rest and no row has to tell
// the two apart.
TableCard faceUp(int id, Point at, int layer) { return {id, at, at, false, layer}; }
TableCard faceDown(int id, Point at, int layer) { return {id, at, at, true, layer}; }

}  // namespace

class GeometryTest : public QObject {
    Q_OBJECT

private slots:
    void isNear_data() {
        QTest::addColumn<Point>("a");
        QTest::addColumn<Point>("b");
        QTest::addColumn<bool>("near");
        QTest::newRow("same point") << Point{189, 52} << Point{189, 52} << true;
        // The limit of 20 is inclusive and applies to each axis by itself. These points are about
        // 28 apart in a straight line and still count as near.
        QTest::newRow("20 on both axes") << Point{100, 100} << Point{120, 80} << true;
        QTest::newRow("21 on x") << Point{100, 100} << Point{121, 100} << false;
        QTest::newRow("21 on y") << Point{100, 100} << Point{100, 79} << false;
        QTest::newRow("square, not circle") << Point{0, 0} << Point{20, 20} << true;
        QTest::newRow("dealt offset 4") << Point{193, 56} << Point{189, 52} << true;
        QTest::newRow("neighbour columns") << Point{189, 52} << Point{289, 52} << false;
        QTest::newRow("neighbour rows") << Point{189, 52} << Point{189, 164} << false;
        QTest::newRow("foundation and first column") << Point{53, 52} << Point{189, 52} << false;
        // The difference is 4294967295, which does not fit a 32-bit int; wrapped round it would be
        // -1 and look near. The lowest int is written as a subtraction because 2147483648 is
        // itself too large for an int literal.
        QTest::newRow("far apart, no overflow")
            << Point{2147483647, 0} << Point{-2147483647 - 1, 0} << false;
    }
    void isNear() {
        QFETCH(Point, a);
        QFETCH(Point, b);
        QFETCH(bool, near);
        QCOMPARE(IsNear(a, b), near);
        // The order of the two points must not matter, which also lets slotsAreNeverNearEachOther
        // check each pair only once.
        QCOMPARE(IsNear(b, a), near);
    }

    void slotsAreNeverNearEachOther() {
        std::vector<Point> places(AceSlots.begin(), AceSlots.end());
        for (const auto& row : PileSlots) places.insert(places.end(), row.begin(), row.end());
        // If two places were near each other, one drop point could belong to both and the card's
        // home would be ambiguous.
        for (size_t i = 0; i < places.size(); ++i)
            for (size_t j = i + 1; j < places.size(); ++j) QVERIFY(!IsNear(places[i], places[j]));
        // Columns are 100 apart and rows 112, so row 2, column 3 is 189 + 300 across and 52 + 224
        // down.
        QCOMPARE(PileSlots[2][3], (Point{489, 276}));
        QCOMPARE(AceSlots[3], (Point{53, 388}));
    }

    void targetCard_data() {
        QTest::addColumn<TableCards>("cards");
        QTest::addColumn<int>("dragged");
        QTest::addColumn<Point>("drop");
        QTest::addColumn<int>("target");
        const Point pile{189, 52};
        // 210 - 189 is 21, one past the limit, and -1 stands for no target.
        QTest::newRow("nothing near")
            << TableCards{faceUp(5, pile, 2)} << 7 << Point{210, 52} << -1;
        QTest::newRow("20 off on both axes")
            << TableCards{faceUp(5, pile, 2)} << 7 << Point{209, 72} << 5;
        // The dragged card is itself near the drop point and on the higher layer, so without its
        // exclusion it would be its own target.
        QTest::newRow("never the dragged card")
            << TableCards{faceUp(5, pile, 2), faceUp(7, pile, 3)} << 7 << pile << 5;
        QTest::newRow("face-down card on top is skipped")
            << TableCards{faceUp(5, pile, 2), faceDown(6, pile, 3)} << 7 << pile << 5;
        QTest::newRow("highest layer wins")
            << TableCards{faceUp(5, pile, 2), faceUp(8, pile, 4)} << 7 << pile << 8;
        // Equal layers need a fixed answer, so that the same table gives the same target each
        // time.
        QTest::newRow("equal layers: lowest id")
            << TableCards{faceUp(3, pile, 2), faceUp(12, pile, 2)} << 7 << pile << 3;
        QTest::newRow("layer 0 face up is a target")
            << TableCards{faceUp(0, AceSlots[0], 0)} << 1 << AceSlots[0] << 0;
    }
    void targetCard() {
        QFETCH(TableCards, cards);
        QFETCH(int, dragged);
        QFETCH(Point, drop);
        QFETCH(int, target);
        QCOMPARE(targetCardAt(cards, dragged, drop), target);
    }

    void covered_data() {
        QTest::addColumn<TableCards>("cards");
        QTest::addColumn<Point>("home");
        QTest::addColumn<int>("layer");
        QTest::addColumn<bool>("covered");
        const Point pile{289, 164};
        // The dealt offset of 4 on each axis keeps the two cards near each other, so they count as
        // one pile although their homes differ.
        const Point top{293, 168};
        const TableCards dealt{faceDown(1, pile, 0), faceUp(2, top, 1)};
        QTest::newRow("top card of a pile") << dealt << top << 1 << false;
        QTest::newRow("face-down card under it") << dealt << pile << 0 << true;
        QTest::newRow("alone at its home") << TableCards{faceUp(2, top, 1)} << top << 1 << false;
        QTest::newRow("face-down card covers too")
            << TableCards{faceUp(1, pile, 0), faceDown(2, top, 1)} << pile << 0 << true;
        // Only a strictly higher layer covers. If an equal one did, a card would cover itself,
        // since it is in the same list.
        QTest::newRow("equal layer does not cover")
            << TableCards{faceUp(1, pile, 1), faceUp(2, top, 1)} << pile << 1 << false;
        // The layer of 3 is higher, but the card now lies 100 to the right and no longer counts
        // for this home.
        QTest::newRow("top card moved away")
            << TableCards{faceDown(1, pile, 0), faceUp(2, {389, 164}, 3)} << pile << 0 << false;
    }
    void covered() {
        QFETCH(TableCards, cards);
        QFETCH(Point, home);
        QFETCH(int, layer);
        QFETCH(bool, covered);
        QCOMPARE(isCoveredAt(cards, home, layer), covered);
    }

    void nextLayer_data() {
        QTest::addColumn<TableCards>("cards");
        QTest::addColumn<int>("card");
        QTest::addColumn<Point>("home");
        QTest::addColumn<int>("layer");
        const Point pile{389, 276};
        QTest::newRow("ace on an empty slot")
            << TableCards{faceUp(20, {389, 276}, 2)} << 20 << AceSlots[2] << 0;
        // Layers 0, 1 and 2 lie within 4 of this home, so the card gets 3. The card being moved is
        // still at its old place, 204 away across.
        QTest::newRow("onto a dealt pile's face-up card")
            << TableCards{faceDown(1, pile, 0), faceDown(2, {391, 278}, 1),
                          faceUp(3, {393, 280}, 2), faceUp(12, {189, 52}, 2)}
            << 12 << Point{393, 280} << 3;
        QTest::newRow("two onto its ace on a foundation")
            << TableCards{faceUp(0, AceSlots[0], 0), faceUp(1, {489, 388}, 2)} << 1 << AceSlots[0]
            << 1;
        // The card's own layer 7 at that home must not raise the result: without it the slot is
        // empty and the card starts again at 0.
        QTest::newRow("the card itself is not counted")
            << TableCards{faceUp(4, AceSlots[1], 7)} << 4 << AceSlots[1] << 0;
    }
    void nextLayer() {
        QFETCH(TableCards, cards);
        QFETCH(int, card);
        QFETCH(Point, home);
        QFETCH(int, layer);
        // The new layer is asked for before the card moves, so the list still holds it with its
        // old position and layer.
        QCOMPARE(nextLayerAt(cards, card, home), layer);
    }
};

// The queries work on plain values, so the tests need only a core application and no display.
QTEST_GUILESS_MAIN(GeometryTest)
#include "tst_geometry.moc"
