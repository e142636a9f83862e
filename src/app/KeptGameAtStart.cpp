/*
 * Fetches the game kept at the last close and decides whether it can come back. problemOf checks
 * what was taken in stages (found, decoded, playable) and fills in the game on the way;
 * takeKeptGame then discards the file of a good game or sets a bad one aside and words the reason.
 */
#include "app/KeptGameAtStart.h"

#include "storage/IoErrorText.h"
#include "storage/KeptGameFile.h"
#include "storage/KeptGameFormat.h"

#include <QCoreApplication>
#include <QFile>

namespace vo {

namespace {

// The texts' translation context.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(KeptGame)
};

// Why the kept file gives no game, in words; empty when it gives one.
QString problemOf(const KeptGameFile::Taken& taken, KeptGame& game) {
    using Found = KeptGameFile::Taken::Found;
    switch (taken.found) {
        case Found::Nothing:
            return {};
        case Found::NotAFile:
            return Words::tr("a link or a folder lies where its file should be.");
        case Found::Unreadable:
            return Words::tr("its file could not be read (%1).").arg(ioErrorText(taken.error));
        case Found::Bytes:
            break;
    }
    switch (decodeKeptGame(taken.bytes, game)) {
        case KeptGameFault::Damaged:
            return Words::tr("its file is damaged.");
        case KeptGameFault::LaterVersion:
            return Words::tr("it was kept by a later version of the game.");
        case KeptGameFault::None:
            break;
    }
    // A file can decode without a fault and still hold moves its deal does not allow, so the
    // decoded game is checked last.
    if (!isPlayable(game)) return Words::tr("its moves cannot be played on its deal.");
    return {};
}

}  // namespace

KeptGameAtStart takeKeptGame(KeptGameFile& file) {
    const KeptGameFile::Taken taken = file.take();
    KeptGame game;
    const QString problem = problemOf(taken, game);
    // problemOf is also empty when there was no file, so this case must leave first, or a blank
    // game would be returned as a kept one.
    if (taken.found == KeptGameFile::Taken::Found::Nothing) return {};
    if (problem.isEmpty()) {
        file.discardTaken();
        return {game, {}};
    }
    // An empty path means there is no new place to name, so the message names the folder instead.
    const QByteArray aside = file.setTakenAside();
    const QString where = aside.isEmpty()
                              ? Words::tr("It stays in %1.").arg(QFile::decodeName(file.folder()))
                              : Words::tr("It was moved to %1.").arg(QFile::decodeName(aside));
    return {std::nullopt,
            Words::tr("The game kept at the last close cannot be laid out again: %1\n%2")
                .arg(problem, where)};
}

}  // namespace vo
