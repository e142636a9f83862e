// Deal numbers, the exact solver and the hint: deal numbers give the same tables everywhere,
// the solver agrees with a plain search of every legal move, and the hint sees no hidden card.

#include "core/DealLayout.h"
#include "core/Hint.h"
#include "core/MoveRules.h"
#include "core/Position.h"
#include "core/Random.h"
#include "core/Solver.h"

#include <QTest>

#include <random>
#include <set>

using namespace vo;

Q_DECLARE_METATYPE(Verdict)

namespace {

// Random positions set against the plain search. Under the sanitizers that search runs many
// times slower: their build draws a tenth of them, enough to meet a memory fault, and the
// plain build makes the full comparison.
#if defined(__SANITIZE_ADDRESS__)
constexpr int RandomRounds = 300;
#else
constexpr int RandomRounds = 3000;
#endif

using Cards = std::array<int, CardCount>;

// The plain search the solver is checked against: every legal move of the game, turning
// and taking a card back from a foundation included, remembering only where it has been so
// that it ends. Win or no win, nothing else. A whole deal is too much for it: minutes each.
class BruteForce {
public:
    explicit BruteForce(const Position& position) : position_(position) {}

    bool winnable() { return search(position_); }

private:
    bool search(Position& here) {
        if (here.foundations == Foundations{10, 10, 10, 10}) return true;
        if (!seen_.insert(keyOf(here)).second) return false;
        for (size_t p = 0; p < here.piles.size(); ++p) {
            Pile& pile = here.piles[p];
            if (pile.cards.empty()) continue;
            const int card = pile.cards.back();
            if (pile.faceDown == static_cast<int>(pile.cards.size())) {
                --pile.faceDown;
                if (search(here)) return true;
                ++pile.faceDown;
                continue;
            }
            int& height = here.foundations[static_cast<size_t>(suitOf(card))];
            if (rankOf(card) == height) {
                pile.cards.pop_back();
                ++height;
                const bool won = search(here);
                --height;
                pile.cards.push_back(card);
                if (won) return true;
            }
            for (size_t q = 0; q < here.piles.size(); ++q) {
                if (q == p || !takes(here.piles[q], card)) continue;
                pile.cards.pop_back();
                here.piles[q].cards.push_back(card);
                const bool won = search(here);
                here.piles[q].cards.pop_back();
                pile.cards.push_back(card);
                if (won) return true;
            }
        }
        for (int suit = 0; suit < SlotCount; ++suit) {
            int& height = here.foundations[static_cast<size_t>(suit)];
            if (height == 0) continue;
            const int card = cardIdOf(suit, height - 1);
            for (Pile& pile : here.piles) {
                if (!takes(pile, card)) continue;
                --height;
                pile.cards.push_back(card);
                const bool won = search(here);
                pile.cards.pop_back();
                ++height;
                if (won) return true;
            }
        }
        return false;
    }

    static bool takes(const Pile& pile, int card) {
        return static_cast<int>(pile.cards.size()) > pile.faceDown &&
               fitsOnPile(card, pile.cards.back());
    }

    static std::vector<int> keyOf(const Position& position) {
        std::vector<int> key(position.foundations.begin(), position.foundations.end());
        for (const Pile& pile : position.piles) {
            key.push_back(-1 - pile.faceDown);
            key.insert(key.end(), pile.cards.begin(), pile.cards.end());
        }
        return key;
    }

    Position position_;
    std::set<std::vector<int>> seen_;
};

// Plays `moves` on `position` by the game's rules, turning every uncovered card as it goes;
// fails the test at the first move that is not legal. Returns the position reached.
Position replay(Position position, const std::vector<Move>& moves) {
    for (const Move& move : moves) {
        auto from = std::find_if(position.piles.begin(), position.piles.end(), [&](const Pile& p) {
            return !p.cards.empty() && p.cards.back() == move.card;
        });
        if (from == position.piles.end()) {
            QTest::qFail(qPrintable(QStringLiteral("card %1 is not uncovered").arg(move.card)),
                         __FILE__, __LINE__);
            return position;
        }
        if (move.to == ToFoundation) {
            int& height = position.foundations[static_cast<size_t>(suitOf(move.card))];
            if (rankOf(move.card) != height) {
                QTest::qFail(
                    qPrintable(
                        QStringLiteral("card %1 does not fit its foundation").arg(move.card)),
                    __FILE__, __LINE__);
                return position;
            }
            ++height;
        } else {
            const Pile& target = position.piles[static_cast<size_t>(move.to)];
            if (&target == &*from || target.cards.empty() ||
                !fitsOnPile(move.card, target.cards.back())) {
                QTest::qFail(
                    qPrintable(
                        QStringLiteral("card %1 does not fit pile %2").arg(move.card).arg(move.to)),
                    __FILE__, __LINE__);
                return position;
            }
            position.piles[static_cast<size_t>(move.to)].cards.push_back(move.card);
        }
        from->cards.pop_back();
        from->faceDown = std::min(from->faceDown, std::max(0, int(from->cards.size()) - 1));
    }
    return position;
}

bool isWon(const Position& position) { return position.foundations == Foundations{10, 10, 10, 10}; }

// A small table: every suit laid up to a random height, the rest shuffled into a few piles
// with a random number of them face down.
Position smallPosition(Random& random) {
    Position position;
    std::vector<int> left;
    for (int suit = 0; suit < SlotCount; ++suit) {
        const int height = 5 + random.below(6);
        position.foundations[static_cast<size_t>(suit)] = height;
        for (int rank = height; rank < RanksPerSuit; ++rank) left.push_back(cardIdOf(suit, rank));
    }
    for (size_t i = left.size(); i > 1; --i) {
        std::swap(left[i - 1], left[static_cast<size_t>(random.below(static_cast<int>(i)))]);
    }
    const int piles = 2 + random.below(6);
    for (int card : left) {
        position.piles[static_cast<size_t>(random.below(piles) * 2)].cards.push_back(card);
    }
    for (Pile& pile : position.piles) {
        pile.faceDown = random.below(static_cast<int>(pile.cards.size()) + 1);
    }
    return position;
}

// A position with every suit laid up to its 5 and no move left: each suit's 6 lies at the
// bottom of the next suit's pile, under its 10, 9, 8 and 7.
Position stuckPosition() {
    Position position;
    position.foundations = {5, 5, 5, 5};
    for (int suit = 0; suit < SlotCount; ++suit) {
        Pile& pile = position.piles[static_cast<size_t>(suit)];
        pile.cards = {cardIdOf((suit + 3) % 4, 5)};
        for (int rank = KingRank; rank > 5; --rank) pile.cards.push_back(cardIdOf(suit, rank));
    }
    return position;
}

// A choice that decides the game. The 7 of coins may go onto the jack, which lies on the 6
// of coins, or the jack onto the knight: only the second frees the 6 before it is covered.
Position choicePosition() {
    Position position;
    position.foundations = {5, 10, 9, 10};
    position.piles[0].cards = {9, 6};
    position.piles[1].cards = {5, 7};
    position.piles[2].cards = {29, 8};
    return position;
}

// `position` with the cards below rank `rank` of every suit taken off the piles and laid on
// their foundations.
Position withLowCardsLaid(Position position, int rank) {
    for (Pile& pile : position.piles) {
        const auto low = [rank](int card) { return rankOf(card) < rank; };
        const int lowDown = static_cast<int>(
            std::count_if(pile.cards.begin(), pile.cards.begin() + pile.faceDown, low));
        pile.cards.erase(std::remove_if(pile.cards.begin(), pile.cards.end(), low),
                         pile.cards.end());
        pile.faceDown -= lowDown;
    }
    position.foundations.fill(rank);
    return position;
}

bool sameCards(const Position& a, const Position& b) {
    for (size_t p = 0; p < a.piles.size(); ++p) {
        if (a.piles[p].cards != b.piles[p].cards) return false;
    }
    return true;
}

}  // namespace

Q_DECLARE_METATYPE(Position)
Q_DECLARE_METATYPE(Cards)

class SolverTest : public QObject {
    Q_OBJECT

private slots:
    void engineAndReductionAreExactlyDefined();
    void dealNumbersGiveFixedTables_data();
    void dealNumbersGiveFixedTables();
    void dealPositionFollowsTheLayout();
    void randomKeepsItsSeed();

    void handMadePositions_data();
    void handMadePositions();
    void agreesWithBruteForceOnSmallPositions();
    void fixedDeals_data();
    void fixedDeals();
    void capAnswersUnknown();
    void judgesEveryFirstMove();

    void hintSeesNoHiddenCard();
    void hintBasics();
    void hintFindsTheWinningMoveOnAnOpenTable();
};

void SolverTest::engineAndReductionAreExactlyDefined() {
    // The engine's 10000th output from its default seed is fixed by the C++ standard.
    std::mt19937 standard;
    standard.discard(9999);
    QCOMPARE(standard(), 4123659995u);

    // below(n) takes the engine's outputs modulo n, drawing again at or above the largest
    // multiple of n below 2^32.
    Random random;
    random.seed(77);
    std::mt19937 engine(77);
    for (int n : {40, 39, 1, 7, 1 << 30, 3 << 29}) {
        const std::uint64_t limit = (std::uint64_t(1) << 32) / std::uint64_t(n) * std::uint64_t(n);
        std::uint64_t value;
        do {
            value = engine();
        } while (value >= limit);
        QCOMPARE(random.below(n), static_cast<int>(value % std::uint64_t(n)));
    }
}

void SolverTest::dealNumbersGiveFixedTables_data() {
    QTest::addColumn<uint>("number");
    QTest::addColumn<Cards>("cards");
    // Dealing order: the bottom card of every pile, the second face-down card of the corner
    // and centre piles, then the face-up card of every pile.
    QTest::newRow("0") << 0u << Cards{4,  39, 13, 0,  3,  19, 27, 23, 17, 21, 26, 36, 38, 16,
                                      28, 34, 33, 6,  31, 14, 24, 1,  29, 9,  12, 35, 5,  22,
                                      8,  18, 11, 37, 7,  15, 20, 32, 30, 10, 2,  25};
    QTest::newRow("1") << 1u << Cards{5,  19, 4,  8,  23, 33, 11, 21, 39, 32, 9,  36, 13, 20,
                                      22, 1,  2,  30, 26, 3,  34, 12, 29, 14, 18, 7,  17, 6,
                                      25, 38, 24, 0,  31, 27, 10, 15, 37, 16, 28, 35};
    QTest::newRow("2026") << 2026u << Cards{25, 14, 18, 16, 21, 37, 20, 19, 7,  13, 4,  2,  38, 3,
                                            8,  9,  39, 31, 33, 24, 17, 1,  36, 15, 5,  30, 32, 35,
                                            34, 11, 6,  29, 23, 12, 10, 28, 22, 0,  26, 27};
    QTest::newRow("4294967295") << 4294967295u
                                << Cards{11, 18, 36, 39, 20, 0,  22, 34, 9,  32, 7,  27, 2,  3,
                                         35, 19, 13, 30, 31, 38, 6,  37, 1,  33, 4,  12, 15, 24,
                                         25, 17, 5,  23, 28, 8,  10, 16, 26, 14, 21, 29};
}

void SolverTest::dealNumbersGiveFixedTables() {
    QFETCH(uint, number);
    QFETCH(Cards, cards);
    QCOMPARE(DealtCards(number), cards);

    // The deal draws the same cards from the generator the game seeds with the number.
    Random random;
    random.seed(number);
    std::array<bool, CardCount> dealt{};
    for (int card : cards) QCOMPARE(DrawRandomCard(dealt, random), card);
}

void SolverTest::dealPositionFollowsTheLayout() {
    const Position position = DealPosition(1);
    // Deal 1 from the table above: pile 0 gets the 1st, 17th and 25th card dealt, pile 15
    // the 16th, 24th and 40th.
    QCOMPARE(position.piles[0].cards, (std::vector<int>{5, 2, 18}));
    QCOMPARE(position.piles[1].cards, (std::vector<int>{19, 7}));
    QCOMPARE(position.piles[15].cards, (std::vector<int>{1, 14, 35}));
    const std::array<int, PileCount> sizes{3, 2, 2, 3, 2, 3, 3, 2, 2, 3, 3, 2, 3, 2, 2, 3};
    std::set<int> cards;
    for (size_t p = 0; p < sizes.size(); ++p) {
        const Pile& pile = position.piles[p];
        QCOMPARE(static_cast<int>(pile.cards.size()), sizes[p]);
        QCOMPARE(pile.faceDown, sizes[p] - 1);
        cards.insert(pile.cards.begin(), pile.cards.end());
    }
    QCOMPARE(cards.size(), size_t(CardCount));
    QCOMPARE(position.foundations, (Foundations{0, 0, 0, 0}));
}

void SolverTest::randomKeepsItsSeed() {
    Random random;
    QCOMPARE(random.currentSeed(), 0u);
    random.seed(4000000000u);
    random.below(40);
    QCOMPARE(random.currentSeed(), 4000000000u);
}

void SolverTest::handMadePositions_data() {
    QTest::addColumn<Position>("position");
    QTest::addColumn<Verdict>("verdict");

    Position won;
    won.foundations = {10, 10, 10, 10};
    QTest::newRow("all laid") << won << Verdict::Winnable;
    QTest::newRow("stuck") << stuckPosition() << Verdict::NotWinnable;

    // The 6 of coins under the king of coins, which never goes onto a pile: the 6 never
    // comes free.
    Position buried;
    buried.foundations = {5, 10, 10, 10};
    buried.piles[0].cards = {5, 9};
    buried.piles[1].cards = {8, 7, 6};
    QTest::newRow("6 under its king") << buried << Verdict::NotWinnable;

    // The 7 of coins goes onto the jack and frees the 6 beneath it.
    Position freed = buried;
    freed.piles[0].cards = {9, 5, 6};
    freed.piles[1].cards = {8, 7};
    QTest::newRow("7 onto the jack frees the 6") << freed << Verdict::Winnable;

    // The same with the 6 face down until the 7 leaves it.
    Position hidden = freed;
    hidden.piles[0].faceDown = 2;
    QTest::newRow("turned on the way") << hidden << Verdict::Winnable;

    QTest::newRow("order matters") << choicePosition() << Verdict::Winnable;
}

void SolverTest::handMadePositions() {
    QFETCH(Position, position);
    QFETCH(Verdict, verdict);
    const Solution solution = Solve(position);
    QCOMPARE(solution.verdict, verdict);
    QCOMPARE(BruteForce(position).winnable(), verdict == Verdict::Winnable);
    if (verdict == Verdict::Winnable) QVERIFY(isWon(replay(position, solution.moves)));
}

void SolverTest::agreesWithBruteForceOnSmallPositions() {
    Random random;
    random.seed(2718);
    int winnable = 0;
    for (int round = 0; round < RandomRounds; ++round) {
        const Position position = smallPosition(random);
        const Solution solution = Solve(position);
        const bool expected = BruteForce(position).winnable();
        QCOMPARE(solution.verdict, expected ? Verdict::Winnable : Verdict::NotWinnable);
        if (expected) {
            ++winnable;
            QVERIFY(isWon(replay(position, solution.moves)));
        }
    }
    // Both answers turn up often enough for the comparison to mean something.
    QVERIFY(winnable > RandomRounds / 10);
    QVERIFY(winnable < RandomRounds * 9 / 10);
}

void SolverTest::fixedDeals_data() {
    QTest::addColumn<uint>("number");
    QTest::addColumn<bool>("winnable");
    QTest::newRow("1") << 1u << true;
    QTest::newRow("2") << 2u << false;
    QTest::newRow("3") << 3u << true;
    QTest::newRow("5") << 5u << false;
    QTest::newRow("11") << 11u << true;
    QTest::newRow("15") << 15u << false;
    QTest::newRow("38") << 38u << false;
}

void SolverTest::fixedDeals() {
    QFETCH(uint, number);
    QFETCH(bool, winnable);
    const Position deal = DealPosition(number);
    const Solution solution = Solve(deal);
    QCOMPARE(solution.verdict, winnable ? Verdict::Winnable : Verdict::NotWinnable);
    if (winnable) QVERIFY(isWon(replay(deal, solution.moves)));
    // Half-way through its winning line, or with the first few cards of a lost deal laid on
    // their foundations by hand, a deal is small enough for the plain search.
    Position smaller = deal;
    if (winnable) {
        smaller = replay(deal, {solution.moves.begin(), solution.moves.begin() + 30});
    } else {
        smaller = withLowCardsLaid(deal, 5);
    }
    const bool expected = BruteForce(smaller).winnable();
    QCOMPARE(Solve(smaller).verdict, expected ? Verdict::Winnable : Verdict::NotWinnable);
}

void SolverTest::capAnswersUnknown() {
    // Deal 15 is lost, and the search needs well over ten positions to tell.
    const Solution capped = Solve(DealPosition(15), 10);
    QCOMPARE(capped.verdict, Verdict::Unknown);
    QVERIFY(capped.moves.empty());
    QCOMPARE(Solve(DealPosition(15)).verdict, Verdict::NotWinnable);
}

void SolverTest::judgesEveryFirstMove() {
    const Position position = choicePosition();
    const std::vector<Move> moves{{6, 1}, {7, 2}};
    const MoveVerdicts verdicts = JudgeMoves(position, moves, DefaultPositionCap);
    QCOMPARE(verdicts.position, Verdict::Winnable);
    QCOMPARE(verdicts.afterMove, (std::vector<Verdict>{Verdict::NotWinnable, Verdict::Winnable}));
    for (size_t m = 0; m < moves.size(); ++m) {
        const Position after = replay(position, {moves[m]});
        QCOMPARE(BruteForce(after).winnable(), verdicts.afterMove[m] == Verdict::Winnable);
    }
    QCOMPARE(BestHint(Seen(position)).move, moves[1]);
}

void SolverTest::hintSeesNoHiddenCard() {
    for (uint number : {1u, 2u, 7u, 2026u}) {
        const Position deal = DealPosition(number);
        // The same table with its face-down cards dealt otherwise.
        Position other = deal;
        std::vector<int> hidden;
        for (Pile& pile : other.piles) {
            hidden.insert(hidden.end(), pile.cards.begin(), pile.cards.begin() + pile.faceDown);
        }
        std::rotate(hidden.begin(), hidden.begin() + 5, hidden.end());
        auto next = hidden.begin();
        for (Pile& pile : other.piles) {
            std::copy(next, next + pile.faceDown, pile.cards.begin());
            next += pile.faceDown;
        }
        QVERIFY(!sameCards(other, deal));
        const Hint hint = BestHint(Seen(deal));
        const Hint again = BestHint(Seen(deal));
        const Hint otherHint = BestHint(Seen(other));
        for (const Hint& same : {again, otherHint}) {
            QCOMPARE(same.kind, hint.kind);
            QCOMPARE(same.move.card, hint.move.card);
            QCOMPARE(same.move.to, hint.move.to);
            QCOMPARE(same.pile, hint.pile);
            QCOMPARE(same.winning, hint.winning);
            QCOMPARE(same.arrangements, hint.arrangements);
        }
        if (hint.kind == Hint::Kind::Move) replay(deal, {hint.move});
        if (hint.kind == Hint::Kind::Turn) {
            const Pile& pile = deal.piles[static_cast<size_t>(hint.pile)];
            QCOMPARE(pile.faceDown, static_cast<int>(pile.cards.size()));
        }
    }
}

void SolverTest::hintBasics() {
    const Position stuck = stuckPosition();
    QCOMPARE(BestHint(Seen(stuck)).kind, Hint::Kind::NoMoves);

    // The 6 of batons face down, alone on pile 5: nothing can move, but it can be turned.
    Position toTurn = stuck;
    toTurn.piles[0].cards.erase(toTurn.piles[0].cards.begin());
    toTurn.piles[5] = {{35}, 1};
    const Hint turn = BestHint(Seen(toTurn));
    QCOMPARE(turn.kind, Hint::Kind::Turn);
    QCOMPARE(turn.pile, 5);

    // Turned, it goes onto its foundation.
    toTurn.piles[5].faceDown = 0;
    const Hint laid = BestHint(Seen(toTurn));
    QCOMPARE(laid.kind, Hint::Kind::Move);
    QCOMPARE(laid.move, (Move{35, ToFoundation}));
}

void SolverTest::hintFindsTheWinningMoveOnAnOpenTable() {
    // With nothing face down every arrangement is the table itself: the hint's move must win
    // wherever the table can be won.
    Random random;
    random.seed(31415);
    int checked = 0;
    for (int round = 0; round < RandomRounds * 2 / 15; ++round) {
        Position position = smallPosition(random);
        for (Pile& pile : position.piles) pile.faceDown = 0;
        if (!BruteForce(position).winnable()) continue;
        const Hint hint = BestHint(Seen(position));
        QCOMPARE(hint.kind, Hint::Kind::Move);
        QVERIFY(BruteForce(replay(position, {hint.move})).winnable());
        ++checked;
    }
    QVERIFY(checked > RandomRounds / 60);
}

QTEST_APPLESS_MAIN(SolverTest)

#include "tst_solver.moc"
