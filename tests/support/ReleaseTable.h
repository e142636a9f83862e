/*
 * Builds one list of release cases and hands it to Qt Test as data rows. Each case stands on its
 * own: the cards laid before the drop, the card dropped and the point it is dropped at, then the
 * resting point, layer and slots expected afterwards. addReleaseRows copies the cases it selects
 * into rows of a single column, from which a test fetches the whole struct. The metatype
 * declaration between the two namespace blocks lets the struct travel through that column.
 */
#pragma once

#include "support/CardNames.h"
#include "support/LaidCards.h"

#include <QString>
#include <QStringList>
#include <QTest>
#include <QVector>

#include <vector>

namespace vo {

// The release table: hand-made tables, one card dropped at a point, and where it rests
// afterwards with its layer and the foundation slots taken. The rules answer every case;
// the window plays some of them with real mouse events.
struct ReleaseCase {
    // Both the row's tag in the test output and the key the filter of addReleaseRows looks for.
    // The pointer is copied with the case, so it has to be a string literal that outlives the
    // list.
    const char* name;
    std::vector<LaidCard> table;
    int card;
    Point drop;
    // The target's own point when the card is taken, even if the drop was a little off, and the
    // card's old point when it is refused.
    Point home;
    // One above the target's layer when taken (2 gives 3), 0 on a free slot, the old layer when
    // refused.
    int layer;
    // One flag per slot, true where an ace lies: the jack laid on the 7 at slot 2 sets none.
    QVector<bool> slotsTaken;
};

inline std::vector<ReleaseCase> releaseCases() {
    using namespace Cards;
    // Three different piles, so a card that went back cannot be mistaken for one that was taken.
    const Point p11 = pile(1, 1, 4), p22 = pile(2, 2, 4), p33 = pile(3, 3, 4);
    const QVector<bool> none{false, false, false, false};
    // A slot's flag clears when its ace leaves: from slot 0 to slot 2 only the third flag stays
    // true.
    return {
        {"ace onto a free slot",
         {up(AceCoins, p11, 2)},
         AceCoins,
         slot(2),
         slot(2),
         0,
         QVector<bool>{false, false, true, false}},
        {"ace dropped 20 off a free slot",
         {up(AceCoins, p11, 2)},
         AceCoins,
         Point{slot(1).x + 20, slot(1).y - 20},
         slot(1),
         0,
         QVector<bool>{false, true, false, false}},
        {"ace 21 off a slot glides back",
         {up(AceCoins, p11, 2)},
         AceCoins,
         Point{slot(1).x + 21, slot(1).y},
         p11,
         2,
         none},
        {"ace onto a slot held by another ace glides back",
         {up(AceSwords, slot(0), 0), up(AceCoins, slot(3), 0)},
         AceCoins,
         slot(0),
         slot(3),
         0,
         QVector<bool>{true, false, false, true}},
        {"ace from slot 0 to free slot 2",
         {up(AceCoins, slot(0), 0)},
         AceCoins,
         slot(2),
         slot(2),
         0,
         QVector<bool>{false, false, true, false}},
        {"ace from a slot onto the 2 of its suit",
         {up(AceCoins, slot(0), 0), up(TwoCoins, p22, 2)},
         AceCoins,
         p22,
         p22,
         3,
         none},
        {"2 onto its ace on a slot",
         {up(AceCoins, slot(0), 0), up(TwoCoins, p22, 2)},
         TwoCoins,
         slot(0),
         slot(0),
         1,
         QVector<bool>{true, false, false, false}},
        {"2 onto an empty slot glides back",
         {up(TwoCoins, p22, 2)},
         TwoCoins,
         slot(0),
         p22,
         2,
         none},
        {"2 onto another suit's ace glides back",
         {up(AceSwords, slot(1), 0), up(TwoCoins, p22, 2)},
         TwoCoins,
         slot(1),
         p22,
         2,
         QVector<bool>{false, true, false, false}},
        {"7 onto the jack of its suit on a pile",
         {up(JackCups, p11, 2), up(SevenCups, p33, 2)},
         SevenCups,
         p11,
         p11,
         3,
         none},
        {"jack onto the 7 of its suit on a pile glides back",
         {up(SevenCups, p11, 2), up(JackCups, p33, 2)},
         JackCups,
         p11,
         p33,
         2,
         none},
        {"jack onto the 7 of its suit on a foundation",
         {up(SevenCups, slot(2), 6), up(JackCups, p33, 2)},
         JackCups,
         slot(2),
         slot(2),
         7,
         none},
        {"onto an empty pile glides back",
         {up(SevenCups, p11, 2)},
         SevenCups,
         pile(0, 3),
         p11,
         2,
         none},
        {"20 off the target on both axes is accepted",
         {up(JackCups, p11, 2), up(SevenCups, p33, 2)},
         SevenCups,
         Point{p11.x + 20, p11.y + 20},
         p11,
         3,
         none},
        {"21 off on x is refused",
         {up(JackCups, p11, 2), up(SevenCups, p33, 2)},
         SevenCups,
         Point{p11.x + 21, p11.y},
         p33,
         2,
         none},
        {"21 off on y is refused",
         {up(JackCups, p11, 2), up(SevenCups, p33, 2)},
         SevenCups,
         Point{p11.x, p11.y - 21},
         p33,
         2,
         none},
        {"a face-down target is never taken",
         {down(JackCups, p11, 2), up(SevenCups, p33, 2)},
         SevenCups,
         p11,
         p33,
         2,
         none},
        {"only the top card of a pile is the target",
         {up(JackCups, p11, 2), up(3, p11, 3), up(SevenCups, p33, 2)},
         SevenCups,
         p11,
         p33,
         2,
         none},
        {"suits are never crossed: king then next ace",
         {up(AceSwords, p11, 2), up(9, p33, 2)},
         9,
         p11,
         p33,
         2,
         none},
        {"6 onto the 7 of another suit on a pile glides back",
         {up(SevenSwords, p11, 2), up(SixCups, p33, 2)},
         SixCups,
         p11,
         p33,
         2,
         none},
    };
}

}  // namespace vo

// The macro specializes a template of Qt's, so it stands outside namespace vo, which is closed and
// reopened around it.
Q_DECLARE_METATYPE(vo::ReleaseCase)

namespace vo {

// The release table as a test's data: one column "release" holding the case, one row per
// case, or per case named in `only` when it is given.
inline void addReleaseRows(const QStringList& only = {}) {
    // Comes before the first row; a test fetches the case by this name.
    QTest::addColumn<ReleaseCase>("release");
    for (const ReleaseCase& row : releaseCases()) {
        // The whole name must match, case included; a name in the filter that fits no case adds no
        // row.
        if (!only.isEmpty() && !only.contains(QLatin1String(row.name))) continue;
        QTest::newRow(row.name) << row;
    }
}

}  // namespace vo
