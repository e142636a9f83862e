// The hint: the steps it takes without guessing, how sure it says it is, and moves from the
// follower's games where the first move in pile order loses the deal and the hint's keeps it.

#include "core/Hint.h"
#include "core/HintFollower.h"
#include "core/Position.h"
#include "core/SeenSteps.h"
#include "core/Solver.h"

#include <QTest>

#include <algorithm>
#include <vector>

using namespace vo;

namespace {

// A table seen, from (face-down count, face-up cards bottom to top) per pile from the first.
SeenPosition seenOf(const std::vector<SeenPile>& piles, Foundations foundations = {}) {
    SeenPosition seen;
    for (size_t p = 0; p < piles.size(); ++p) seen.piles[p] = piles[p];
    seen.foundations = foundations;
    return seen;
}

// Deal `number` after the first `count` steps of the hint followed from its dealt table.
Position followedFor(std::uint32_t number, size_t count) {
    Position position = DealPosition(number);
    const FollowedGame game = FollowHint(number);
    for (size_t s = 0; s < count; ++s) PlayHint(position, game.steps[s]);
    return position;
}

}  // namespace

Q_DECLARE_METATYPE(SeenPosition)
Q_DECLARE_METATYPE(Hint::Kind)
Q_DECLARE_METATYPE(Move)

class HintTest : public QObject {
    Q_OBJECT

private slots:
    // Coins are ids 0 to 9, swords 10 to 19, cups 20 to 29.
    void stepsThatNeedNoGuess_data() {
        QTest::addColumn<SeenPosition>("seen");
        QTest::addColumn<Hint::Kind>("kind");
        QTest::addColumn<Move>("move");
        QTest::addColumn<int>("pile");
        const auto move = Hint::Kind::Move;
        const auto turn = Hint::Kind::Turn;
        QTest::newRow("to the foundation before a turn")
            << seenOf({{2, {}}, {1, {3}}}, {3, 0, 0, 0}) << move << Move{3, ToFoundation} << -1;
        QTest::newRow("a turn before a move")
            << seenOf({{1, {14}}, {1, {15}}, {2, {}}}) << turn << Move{} << 2;
        QTest::newRow("onto a king") << seenOf({{1, {28}}, {1, {29}}}) << move << Move{28, 1} << -1;
        QTest::newRow("onto a card at the bottom of its pile")
            << seenOf({{1, {14}}, {0, {15}}}) << move << Move{14, 1} << -1;
        QTest::newRow("onto a card lying on its own successor")
            << seenOf({{1, {14}}, {1, {16, 15}}}) << move << Move{14, 1} << -1;
    }
    void stepsThatNeedNoGuess() {
        QFETCH(SeenPosition, seen);
        QFETCH(Hint::Kind, kind);
        QFETCH(Move, move);
        QFETCH(int, pile);
        const SeenSteps steps = StepsOn(seen);
        QVERIFY(steps.sure);
        QCOMPARE(steps.sure->kind, kind);
        QCOMPARE(steps.sure->move, move);
        QCOMPARE(steps.sure->pile, pile);
        QVERIFY(steps.choices.empty());
    }

    void movesThatNeedJudging_data() {
        QTest::addColumn<SeenPosition>("seen");
        QTest::addColumn<std::vector<Move>>("choices");
        QTest::addColumn<std::vector<bool>>("uncovers");
        QTest::newRow("a face-down card under the successor")
            << seenOf({{1, {14}}, {1, {15}}}) << std::vector<Move>{{14, 1}}
            << std::vector<bool>{true};
        QTest::newRow("another card under the successor, a face-up one under the card")
            << seenOf({{1, {18, 14}}, {0, {2, 15}}}) << std::vector<Move>{{14, 1}}
            << std::vector<bool>{false};
        QTest::newRow("nothing left under the card")
            << seenOf({{0, {14}}, {0, {15}}}) << std::vector<Move>{{14, 1}}
            << std::vector<bool>{false};
        QTest::newRow("two, in pile order")
            << seenOf({{1, {25}}, {1, {14}}, {1, {26}}, {1, {15}}})
            << std::vector<Move>{{25, 2}, {14, 3}} << std::vector<bool>{true, true};
        QTest::newRow("none") << seenOf({{1, {14}}, {1, {27}}}) << std::vector<Move>{}
                              << std::vector<bool>{};
    }
    void movesThatNeedJudging() {
        QFETCH(SeenPosition, seen);
        QFETCH(std::vector<Move>, choices);
        QFETCH(std::vector<bool>, uncovers);
        const SeenSteps steps = StepsOn(seen);
        QVERIFY(!steps.sure);
        QCOMPARE(steps.choices, choices);
        QCOMPARE(steps.uncoversFaceDown, uncovers);
    }

    void howSureItIs() {
        // No card can go anywhere, each suit's 6 under another's 7 to king: sure of nothing.
        Position stuck;
        stuck.foundations = {5, 5, 5, 5};
        for (int suit = 0; suit < SlotCount; ++suit) {
            std::vector<int>& cards = stuck.piles[size_t(suit)].cards;
            cards = {cardIdOf((suit + 3) % 4, 5)};
            for (int rank = KingRank; rank > 5; --rank) cards.push_back(cardIdOf(suit, rank));
        }
        const Hint none = BestHint(Seen(stuck));
        QCOMPARE(none.kind, Hint::Kind::NoMoves);
        QCOMPARE(none.arrangements, 0);

        // Nothing unseen: one arrangement, the table itself, won or lost. The 7 of coins onto
        // the jack covers the 6 beneath the jack for good; the jack onto the knight frees it.
        Position open;
        open.foundations = {5, 10, 9, 10};
        open.piles[0].cards = {9, 6};
        open.piles[1].cards = {5, 7};
        open.piles[2].cards = {29, 8};
        const Hint wins = BestHint(Seen(open));
        QCOMPARE(wins.move, (Move{7, 2}));
        QCOMPARE(wins.winning, 1);
        QCOMPARE(wins.arrangements, 1);
        // The 6 of coins under its king, which never leaves: every move there is loses.
        Position buried;
        buried.foundations = {5, 10, 10, 10};
        buried.piles[0].cards = {5, 9};
        buried.piles[1].cards = {6};
        buried.piles[2].cards = {7};
        buried.piles[3].cards = {8};
        const Hint lost = BestHint(Seen(buried));
        QCOMPARE(lost.kind, Hint::Kind::Move);  // still the best move there is
        QCOMPARE(lost.winning, 0);
        QCOMPARE(lost.arrangements, 1);

        // A dealt table: many arrangements, some winning and some not.
        const Hint dealt = BestHint(Seen(DealPosition(5)));
        QCOMPARE(dealt.arrangements, 128);
        QVERIFY(dealt.winning > 0 && dealt.winning < dealt.arrangements);
    }

    // Two tables that differ only in their face-down cards: the same hint, as sure.
    void blindToFaceDownCards_data() {
        QTest::addColumn<std::uint32_t>("deal");
        QTest::addColumn<int>("steps");
        QTest::newRow("deal 5 dealt") << 5u << 0;
        QTest::newRow("deal 105, a choice") << 105u << 2;
        QTest::newRow("deal 130, a choice late") << 130u << 29;
    }
    void blindToFaceDownCards() {
        QFETCH(std::uint32_t, deal);
        QFETCH(int, steps);
        const Position position = followedFor(deal, size_t(steps));
        Position other = position;
        std::vector<int> hidden;
        for (const Pile& pile : other.piles)
            hidden.insert(hidden.end(), pile.cards.begin(), pile.cards.begin() + pile.faceDown);
        QVERIFY(hidden.size() > 2);
        std::rotate(hidden.begin(), hidden.begin() + 1, hidden.end());
        auto next = hidden.begin();
        for (Pile& pile : other.piles) {
            std::copy(next, next + pile.faceDown, pile.cards.begin());
            next += pile.faceDown;
        }
        QVERIFY(std::mismatch(other.piles.begin(), other.piles.end(), position.piles.begin(),
                              [](const Pile& a, const Pile& b) { return a.cards == b.cards; })
                    .first != other.piles.end());

        const Hint hint = BestHint(Seen(position));
        for (const Hint& same : {BestHint(Seen(other)), BestHint(Seen(position))}) {
            QCOMPARE(same.kind, hint.kind);
            QCOMPARE(same.move, hint.move);
            QCOMPARE(same.pile, hint.pile);
            QCOMPARE(same.winning, hint.winning);
            QCOMPARE(same.arrangements, hint.arrangements);
        }
    }

    // Found by following the hint: the first move in pile order, the old tie-break, loses
    // the deal, and the hint's move keeps it winnable, and the followed game is won.
    void keepsTheWinWherePileOrderLosesIt_data() {
        QTest::addColumn<std::uint32_t>("deal");
        QTest::addColumn<int>("steps");
        QTest::newRow("deal 105") << 105u << 2;
        QTest::newRow("deal 130") << 130u << 29;
        QTest::newRow("deal 171") << 171u << 8;
    }
    void keepsTheWinWherePileOrderLosesIt() {
        QFETCH(std::uint32_t, deal);
        QFETCH(int, steps);
        const Position position = followedFor(deal, size_t(steps));
        const SeenSteps choices = StepsOn(Seen(position));
        QVERIFY(choices.choices.size() > 1);
        Position byPileOrder = position;
        Play(byPileOrder, choices.choices.front());
        QCOMPARE(Solve(byPileOrder).verdict, Verdict::NotWinnable);

        const Hint hint = BestHint(Seen(position));
        Position byHint = position;
        PlayHint(byHint, hint);
        QCOMPARE(Solve(byHint).verdict, Verdict::Winnable);
        QVERIFY(FollowHint(deal).won);
    }
};

QTEST_APPLESS_MAIN(HintTest)
#include "tst_hint.moc"
