/*
 * Turns a KeptGame into indented JSON and back, trusting nothing it reads. Encoding builds one
 * object, with each step and its place as small nested objects. Decoding goes through the same
 * shapes with helpers that return nullopt for a wrong type, a missing key or a number out of
 * range, and decodeKeptGame turns any of these into Damaged. The key constants are shared by both
 * directions, so renaming one makes files already kept unreadable.
 */
#include "storage/KeptGameFormat.h"

#include "core/CardId.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>
#include <optional>

namespace vo {

namespace {

constexpr int PileCount = 16;
// Beyond a lifetime at the table, and exact in a JSON number.
constexpr std::int64_t LongestElapsedMs = std::int64_t(1) << 50;

const QString VersionKey = QStringLiteral("version");
const QString DealKey = QStringLiteral("deal");
const QString StepsKey = QStringLiteral("steps");
const QString StepsDoneKey = QStringLiteral("stepsDone");
const QString ElapsedKey = QStringLiteral("elapsedMs");
const QString HeldCardKey = QStringLiteral("heldCard");
const QString MoveKey = QStringLiteral("move");
const QString TurnKey = QStringLiteral("turn");
const QString ToKey = QStringLiteral("to");
const QString FoundationKey = QStringLiteral("foundation");
const QString PileKey = QStringLiteral("pile");

// The whole number `value` holds, when it lies from `low` to `high`.
std::optional<std::int64_t> integerIn(const QJsonValue& value, std::int64_t low,
                                      std::int64_t high) {
    // A missing key gives an undefined value, which is no double, so callers need no separate
    // check that the key is there.
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    // The range is checked before the cast below, because converting a double that does not fit
    // the integer type is undefined. With 0 to 15 allowed, 3.5 and 16 fail and 15 passes.
    if (number != std::floor(number) || number < double(low) || number > double(high))
        return std::nullopt;
    return std::int64_t(number);
}

std::optional<int> cardIn(const QJsonValue& value) {
    const std::optional<std::int64_t> card = integerIn(value, 0, CardCount - 1);
    if (!card) return std::nullopt;
    return int(*card);
}

QJsonObject encodePlace(Place place) {
    const bool foundation = place.kind == Place::Kind::Foundation;
    return {{foundation ? FoundationKey : PileKey, place.index}};
}

std::optional<Place> decodePlace(const QJsonValue& value) {
    const QJsonObject object = value.toObject();
    // A value that is no object becomes an empty one and fails here. One key of another name
    // passes, then fails in integerIn, as the pile key is looked up and not found.
    if (object.size() != 1) return std::nullopt;
    const bool foundation = object.contains(FoundationKey);
    const std::optional<std::int64_t> index =
        integerIn(object.value(foundation ? FoundationKey : PileKey), 0,
                  (foundation ? SlotCount : PileCount) - 1);
    if (!index) return std::nullopt;
    return Place{foundation ? Place::Kind::Foundation : Place::Kind::Pile, int(*index)};
}

// A turn of card 7 becomes {"turn": 7}; its move to pile 3 becomes {"move": 7, "to": {"pile": 3}}.
// decodeStep tells them apart by the number of keys and their names.
QJsonObject encodeStep(const GameStep& step) {
    if (step.kind == GameStep::Kind::Turn) return {{TurnKey, step.cardId}};
    return {{MoveKey, step.cardId}, {ToKey, encodePlace(step.to)}};
}

std::optional<GameStep> decodeStep(const QJsonValue& value) {
    const QJsonObject object = value.toObject();
    if (object.size() == 1 && object.contains(TurnKey)) {
        const std::optional<int> card = cardIn(object.value(TurnKey));
        if (!card) return std::nullopt;
        return turnStep(*card);
    }
    if (object.size() != 2) return std::nullopt;
    const std::optional<int> card = cardIn(object.value(MoveKey));
    const std::optional<Place> to = decodePlace(object.value(ToKey));
    if (!card || !to) return std::nullopt;
    return moveStep(*card, *to);
}

}  // namespace

QByteArray encodeKeptGame(const KeptGame& game) {
    QJsonArray steps;
    for (const GameStep& step : game.steps) steps.append(encodeStep(step));
    // QJsonValue has no constructor for an unsigned 32-bit number, so the deal goes in as qint64,
    // which holds its whole range.
    const QJsonObject object{
        {VersionKey, KeptGameVersion},
        {DealKey, qint64(game.deal)},
        {StepsKey, steps},
        {StepsDoneKey, game.stepsDone},
        {ElapsedKey, qint64(game.elapsedMs)},
        {HeldCardKey, game.heldCard < 0 ? QJsonValue() : QJsonValue(game.heldCard)},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

KeptGameFault decodeKeptGame(const QByteArray& bytes, KeptGame& game) {
    QJsonParseError error{};
    const QJsonObject object = QJsonDocument::fromJson(bytes, &error).object();
    if (error.error != QJsonParseError::NoError) return KeptGameFault::Damaged;
    // A later version may change anything else: the version alone is read first.
    const std::optional<std::int64_t> version =
        integerIn(object.value(VersionKey), 1, std::numeric_limits<int>::max());
    if (!version) return KeptGameFault::Damaged;
    // With KeptGameVersion at 1, a file saying 2 ends here whatever else it holds, while 0 or no
    // version has already counted as damaged.
    if (*version > KeptGameVersion) return KeptGameFault::LaterVersion;

    KeptGame read;
    const std::optional<std::int64_t> deal =
        integerIn(object.value(DealKey), 0, std::numeric_limits<std::uint32_t>::max());
    const QJsonValue steps = object.value(StepsKey);
    const std::optional<std::int64_t> elapsed =
        integerIn(object.value(ElapsedKey), 0, LongestElapsedMs);
    const QJsonValue held = object.value(HeldCardKey);
    // Only a written null means no held card; a missing key is undefined rather than null and
    // counts as damaged.
    const std::optional<int> heldCard = held.isNull() ? std::optional<int>(-1) : cardIn(held);
    if (!deal || !steps.isArray() || !elapsed || !heldCard) return KeptGameFault::Damaged;
    for (const QJsonValue& value : steps.toArray()) {
        const std::optional<GameStep> step = decodeStep(value);
        if (!step) return KeptGameFault::Damaged;
        read.steps.push_back(*step);
    }
    // Read after the steps because their count is the upper limit: with 12 steps, 12 means none is
    // undone and 13 is damaged.
    const std::optional<std::int64_t> done =
        integerIn(object.value(StepsDoneKey), 0, std::int64_t(read.steps.size()));
    if (!done) return KeptGameFault::Damaged;

    read.deal = std::uint32_t(*deal);
    read.stepsDone = int(*done);
    read.elapsedMs = *elapsed;
    read.heldCard = *heldCard;
    // The caller's game changes only here, once every check has passed.
    game = std::move(read);
    return KeptGameFault::None;
}

}  // namespace vo
