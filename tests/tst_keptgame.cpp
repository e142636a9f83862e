// The game kept for the next start, on disk: its format, where its folder lies, and how the
// file is taken at start-up, whatever lies in its place, and set aside when it cannot be laid
// out again.

#include "storage/KeptGameFile.h"
#include "storage/KeptGameFormat.h"
#include "support/FileFixtures.h"
#include "support/SolverLine.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <optional>

using namespace vo;

namespace {

// Checks the kept game in three layers that need no window: bytes to and from a KeptGame, a
// KeptGame to and from a GameModel, and the file in its folder. The helper games feed the first
// two layers; the folder tests pass plain bytes, because KeptGameFile does not look into what it
// stores. There the order of calls matters: take() moves whatever lies in place out from under the
// kept name, then either discardTaken() or setTakenAside() settles it. Each test works in a
// temporary folder of its own, so no state passes between them.
constexpr uid_t Nobody = 65534;

// A game with a little of everything: moves to a pile and a foundation, turns, steps undone,
// a card held, a deal number beyond 31 bits.
KeptGame aKeptGame() {
    // Used for the format alone and laid out on no table, so its steps need to be well formed but
    // not playable on their deal.
    KeptGame game;
    // The largest 32-bit number, 2^32 - 1: read through a signed 32-bit integer it would not come
    // back.
    game.deal = 4294967295u;
    game.steps = {turnStep(13), moveStep(0, {Place::Kind::Foundation, 2}),
                  moveStep(27, {Place::Kind::Pile, 15}), turnStep(39)};
    // Three of the four steps are done, so turnStep(39) is the one undone and left to redo.
    game.stepsDone = 3;
    // 1 h 2 min 3 s and 4 ms: 3600000 + 120000 + 3000 + 4. The odd 4 ms would show a time rounded
    // to seconds.
    game.elapsedMs = 3723004;
    game.heldCard = 8;
    return game;
}

// The file of aKeptGame() written by hand, with `field` given `value` in place of its own.
QByteArray keptWith(const QByteArray& field, const QByteArray& value) {
    // Spelt out by hand rather than taken from encodeKeptGame(), so that a change made to the
    // writer and the reader together is still noticed. The values must stay equal to those of
    // aKeptGame().
    QList<QPair<QByteArray, QByteArray>> fields{
        {"version", "1"},
        {"deal", "4294967295"},
        {"steps",
         R"([{"turn": 13}, {"move": 0, "to": {"foundation": 2}}, {"move": 27, "to": {"pile": 15}},
             {"turn": 39}])"},
        {"stepsDone", "3"},
        {"elapsedMs", "3723004"},
        {"heldCard", "8"}};
    QByteArray json = "{";
    for (const auto& [name, own] : fields) {
        // An empty value leaves the field out altogether. An empty field name matches none, so
        // keptWith({}, {}) gives the whole file unchanged.
        if (name == field && value.isEmpty()) continue;
        // The size is still 1 while only the opening brace is written. Asking for it, rather than
        // for the first field, keeps the JSON valid when "version" itself is left out.
        if (json.size() > 1) json += ",\n";
        // The value goes in raw, so a caller wanting a JSON string brings the quotes along, as
        // "\"1\"" does for the version given as text.
        json += '"' + name + "\": " + (name == field ? value : own);
    }
    return json + "}\n";
}

// Deal 1 as the keys play it: the ace of coins onto the second foundation, then the card it
// uncovered turned.
KeptGame dealOnePlayed() {
    // Card 0 is the ace and card 21 the one lying beneath it: the turn is legal only after the
    // move, so the order of the two steps matters.
    KeptGame game;
    game.deal = 1;
    game.steps = {moveStep(0, {Place::Kind::Foundation, 1}), turnStep(21)};
    game.stepsDone = 2;
    game.elapsedMs = 90000;
    return game;
}

// Deal `number` played to the win along the solver's line, each card it uncovers turned.
KeptGame wonGame(std::uint32_t number) {
    KeptGame game;
    game.deal = number;
    game.steps = winningSteps(number);
    // All steps count as done, which leaves nothing to redo.
    game.stepsDone = int(game.steps.size());
    return game;
}

// What lies in the kept file's place before the start-up takes it.
enum class InPlace { Nothing, File, LinkToFile, Folder, Unreadable };

}  // namespace

// QtTest stores the columns of a data table as meta types, so each own type passed to addColumn()
// and QFETCH is declared here. The macro specialises a Qt template and has to stand outside the
// unnamed namespace.
Q_DECLARE_METATYPE(InPlace)
Q_DECLARE_METATYPE(KeptGameFault)
Q_DECLARE_METATYPE(std::vector<GameStep>)
Q_DECLARE_METATYPE(KeptGameFile::Taken::Found)

class TestKeptGame : public QObject {
    Q_OBJECT

private slots:
    void aGameComesBackAsItWasKept() {
        KeptGame read;
        QCOMPARE(decodeKeptGame(encodeKeptGame(aKeptGame()), read), KeptGameFault::None);
        QVERIFY(sameKeptGame(read, aKeptGame()));

        KeptGame bare;
        bare.deal = 0;
        // Starts out full on purpose: decoding must replace the steps, the time and the held card
        // of the earlier game, not just add what the file brings. Deal 0 is a valid number, not a
        // sign of no deal.
        KeptGame readBare = aKeptGame();
        QCOMPARE(decodeKeptGame(encodeKeptGame(bare), readBare), KeptGameFault::None);
        QVERIFY(sameKeptGame(readBare, bare));
    }

    void theFileIsReadableJson() {
        // The searches fix the spelling as well as the names, down to the single blank after the
        // colon. The window test makes its later-version file by replacing "version": 1 in this
        // text, and would change nothing if the spacing differed.
        const QByteArray file = encodeKeptGame(aKeptGame());
        QVERIFY2(file.contains("\"version\": 1"), file.constData());
        QVERIFY2(file.contains("\"deal\": 4294967295"), file.constData());
        QVERIFY2(file.contains("\"stepsDone\": 3"), file.constData());
        QVERIFY2(file.contains("\"turn\": 13"), file.constData());
        QVERIFY2(file.contains("\"foundation\": 2"), file.constData());
        KeptGame read;
        // The reader must also accept the handwritten layout, with its own line breaks and several
        // steps on one line.
        QCOMPARE(decodeKeptGame(keptWith({}, {}), read), KeptGameFault::None);
        QVERIFY(sameKeptGame(read, aKeptGame()));
    }

    void badBytesGiveNoGame_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<KeptGameFault>("fault");
        const auto damaged = KeptGameFault::Damaged;
        const QByteArray whole = encodeKeptGame(aKeptGame());
        QTest::newRow("empty") << QByteArray() << damaged;
        QTest::newRow("cut short") << whole.left(whole.size() / 2) << damaged;
        // left() stops just before the last brace, so all the fields are there and only the
        // closing of the object is missing.
        QTest::newRow("cut after the last brace's line")
            << whole.left(whole.lastIndexOf('}')) << damaged;
        QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR") << damaged;
        QTest::newRow("an array") << QByteArray("[1, 2, 3]") << damaged;
        QTest::newRow("no version") << keptWith("version", {}) << damaged;
        QTest::newRow("version 0") << keptWith("version", "0") << damaged;
        QTest::newRow("version as text") << keptWith("version", "\"1\"") << damaged;
        QTest::newRow("version 1.5") << keptWith("version", "1.5") << damaged;
        QTest::newRow("a later version") << keptWith("version", "2") << KeptGameFault::LaterVersion;
        // None of the fields of version 1 is present, and still the answer is LaterVersion and not
        // Damaged: the version has to be judged before the other fields are looked for.
        QTest::newRow("a later version, other fields unknown")
            << QByteArray(R"({"version": 7, "table": "as it lies"})")
            << KeptGameFault::LaterVersion;
        QTest::newRow("no deal") << keptWith("deal", {}) << damaged;
        // 2^32, one more than the deal number of aKeptGame(), which is accepted. Cut to 32 bits it
        // would pass as deal 0.
        QTest::newRow("deal beyond 32 bits") << keptWith("deal", "4294967296") << damaged;
        QTest::newRow("negative deal") << keptWith("deal", "-1") << damaged;
        QTest::newRow("steps not a list") << keptWith("steps", "{}") << damaged;
        // Cards run from 0 to 39, piles from 0 to 15 and foundations from 0 to 3; this row and the
        // next two each give the first number past the end.
        QTest::newRow("card 40") << keptWith("steps", R"([{"turn": 40}])") << damaged;
        QTest::newRow("pile 16") << keptWith("steps", R"([{"move": 1, "to": {"pile": 16}}])")
                                 << damaged;
        QTest::newRow("foundation 4")
            << keptWith("steps", R"([{"move": 1, "to": {"foundation": 4}}])") << damaged;
        QTest::newRow("a move going nowhere") << keptWith("steps", R"([{"move": 1}])") << damaged;
        QTest::newRow("a step of another kind") << keptWith("steps", R"([{"deal": 1}])") << damaged;
        // Both the turn and the place are valid by themselves; it is their combination in one step
        // that is refused.
        QTest::newRow("a turn with a place")
            << keptWith("steps", R"([{"turn": 1, "to": {"pile": 0}}])") << damaged;
        // The list holds four steps, so 5 points past its end.
        QTest::newRow("more steps done than kept") << keptWith("stepsDone", "5") << damaged;
        QTest::newRow("negative time") << keptWith("elapsedMs", "-1") << damaged;
        QTest::newRow("no time") << keptWith("elapsedMs", {}) << damaged;
        QTest::newRow("held card 40") << keptWith("heldCard", "40") << damaged;
        // A missing field is damage; it is not read as no card held.
        QTest::newRow("no held card field") << keptWith("heldCard", {}) << damaged;
    }
    void badBytesGiveNoGame() {
        QFETCH(QByteArray, bytes);
        QFETCH(KeptGameFault, fault);
        KeptGame game = aKeptGame();
        // Many rows differ from aKeptGame() in one field only, so a reader that filled the game in
        // as it went would leave much of it looking untouched. With deal 5, a deal of 4294967295
        // written before the fault was found shows up in the comparison.
        game.deal = 5;
        const KeptGame before = game;
        QCOMPARE(decodeKeptGame(bytes, game), fault);
        QVERIFY(sameKeptGame(game, before));
    }

    void aKeptGameIsLaidOutAsItWasLeft() {
        KeptGame game = dealOnePlayed();
        GameModel played;
        // The last argument is the present time in days. The 90 s already played are taken off it
        // to place the start of the game, so asking at the same 10.0 gives the 90000 ms back.
        QVERIFY(layKeptGame(played, game, 10.0));
        QCOMPARE(played.PlacedCount(), 1);
        QCOMPARE(played.stepsDone(), std::size_t(2));
        QVERIFY(!played.card(21).faceDown);
        QVERIFY(sameKeptGame(keptGameOf(played, 1, 10.0, -1), game));

        // The turn undone: the card lies face down again, the step there to redo.
        game.stepsDone = 1;
        // A fresh model: the kept game is laid from the deal up, not on top of the table above.
        GameModel undone;
        QVERIFY(layKeptGame(undone, game, 10.0));
        QVERIFY(undone.card(21).faceDown);
        QCOMPARE(undone.PlacedCount(), 1);
        QVERIFY(undone.canRedo());
        QVERIFY(undone.gameInPlay());
        // 90 s are 90 / 86400 of a day, which puts the start at about 9.99896. The check at 9.0
        // further down therefore asks for a time before the start, and gets 0.
        QCOMPARE(undone.GameStartTime(), 10.0 - 90.0 / 86400.0);
        QVERIFY(sameKeptGame(keptGameOf(undone, 1, 10.0, -1), game));
        // A clock set back since the deal keeps no negative time.
        QCOMPARE(keptGameOf(undone, 1, 9.0, -1).elapsedMs, std::int64_t(0));
    }

    void stepsThatCannotBePlayedAreRefused_data() {
        QTest::addColumn<std::vector<GameStep>>("steps");
        QTest::newRow("a six onto an empty foundation")
            << std::vector<GameStep>{moveStep(5, {Place::Kind::Foundation, 0})};
        // In deal 1 card 21 lies under card 0, which has not been moved away here.
        QTest::newRow("a face-down card turned while covered")
            << std::vector<GameStep>{turnStep(21)};
        // The first move is legal, so the refusal has to come from the second: the steps are tried
        // one after the other on the table the earlier ones left.
        QTest::newRow("the same ace twice") << std::vector<GameStep>{
            moveStep(0, {Place::Kind::Foundation, 1}), moveStep(0, {Place::Kind::Foundation, 1})};
        // Each step here is legal, but the line ends in a win, and a finished game is not one to
        // come back to.
        QTest::newRow("the line to the win") << wonGame(1).steps;
    }
    void stepsThatCannotBePlayedAreRefused() {
        QFETCH(std::vector<GameStep>, steps);
        // Guards the row filled by winningSteps(): an empty list would leave no step to judge.
        QVERIFY(!steps.empty());
        KeptGame game;
        game.deal = 1;
        game.steps = steps;
        // With no step done, the bad ones are all steps to redo. They must be refused too, or the
        // fault would come up only when the player presses redo.
        game.stepsDone = 0;
        QVERIFY(!isPlayable(game));
        // The same deal with legal steps passes, so the refusal above is due to the steps.
        QVERIFY(isPlayable(dealOnePlayed()));
    }

    void folderFollowsXdgStateHome_data() {
        QTest::addColumn<QByteArray>("xdgStateHome");
        QTest::addColumn<QByteArray>("folder");
        QTest::newRow("unset") << QByteArray()
                               << QByteArray("/home/p/.local/state/veltano-ombrizo");
        QTest::newRow("absolute") << QByteArray("/var/st") << QByteArray("/var/st/veltano-ombrizo");
        // The path is used whole, blank included.
        QTest::newRow("with a blank")
            << QByteArray("/my state") << QByteArray("/my state/veltano-ombrizo");
        // The XDG base directory rules accept absolute paths only, so a relative one counts as
        // unset.
        QTest::newRow("relative, ignored")
            << QByteArray("state") << QByteArray("/home/p/.local/state/veltano-ombrizo");
        QTest::newRow("dot-relative, ignored")
            << QByteArray("./state") << QByteArray("/home/p/.local/state/veltano-ombrizo");
    }
    void folderFollowsXdgStateHome() {
        QFETCH(QByteArray, xdgStateHome);
        QFETCH(QByteArray, folder);
        QCOMPARE(keptGameFolderFor(xdgStateHome, "/home/p"), folder);
    }

    void folderOfThisUserReadsTheEnvironment() {
        // The environment belongs to the whole process, so the value found is put back for the
        // tests that follow.
        const QByteArray previous = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", "/srv/state of mine");
        QCOMPARE(keptGameFolder(), QByteArray("/srv/state of mine/veltano-ombrizo"));
        qputenv("XDG_STATE_HOME", previous);
    }

    void takeMeetsWhatLiesInPlace_data() {
        QTest::addColumn<InPlace>("inPlace");
        QTest::addColumn<KeptGameFile::Taken::Found>("found");
        // An error of 0 means that the number is not checked in that row, not that it has to be 0.
        QTest::addColumn<int>("error");
        using Found = KeptGameFile::Taken::Found;
        QTest::newRow("nothing") << InPlace::Nothing << Found::Nothing << 0;
        QTest::newRow("a file") << InPlace::File << Found::Bytes << 0;
        // ELOOP is what open() reports for a symbolic link it was told not to follow.
        QTest::newRow("a link to a file") << InPlace::LinkToFile << Found::NotAFile << int(ELOOP);
        QTest::newRow("a folder") << InPlace::Folder << Found::NotAFile << 0;
        QTest::newRow("no permission") << InPlace::Unreadable << Found::Unreadable << int(EACCES);
    }
    void takeMeetsWhatLiesInPlace() {
        QFETCH(InPlace, inPlace);
        QFETCH(KeptGameFile::Taken::Found, found);
        QFETCH(int, error);
        QTemporaryDir root;
        const QByteArray folder = QFile::encodeName(root.path());
        const QByteArray path = folder + "/kept-game.json";
        const QByteArray elsewhere = folder + "/elsewhere.json";
        // A bystander in the same folder and the target of the link: its bytes must survive both
        // the taking and the setting aside.
        QVERIFY(writeFile(elsewhere, "not to be touched"));
        switch (inPlace) {
            case InPlace::Nothing:
                break;
            case InPlace::File:
                QVERIFY(writeFile(path, "{\"version\": 1}"));
                break;
            case InPlace::LinkToFile:
                QVERIFY(::symlink(elsewhere.constData(), path.constData()) == 0);
                break;
            case InPlace::Folder:
                QVERIFY(::mkdir(path.constData(), 0700) == 0);
                QVERIFY(writeFile(path + "/inside", "the player's"));
                break;
            case InPlace::Unreadable:
                QVERIFY(writeFile(path, "{\"version\": 1}"));
                // Mode 0 shuts the file to its owner as well, so the row also holds when the tests
                // run as an ordinary user. Moving a file asks for write access to the folder, not
                // to the file, so it can still be taken away.
                QVERIFY(::chmod(path.constData(), 0) == 0);
                // Root reads any file: the test takes it as an ordinary user of the folder.
                QVERIFY(::chmod(folder.constData(), 0777) == 0);
                break;
        }

        KeptGameFile file(folder);
        std::optional<EffectiveUser> asNobody;
        if (inPlace == InPlace::Unreadable && runningAsRoot()) asNobody.emplace(Nobody);
        const KeptGameFile::Taken taken = file.take();
        // Back to the first user before the checks, so that the setting aside and the look into
        // the folder below do not run as Nobody.
        asNobody.reset();
        QCOMPARE(taken.found, found);
        if (error != 0) QCOMPARE(taken.error, error);
        if (found == KeptGameFile::Taken::Found::Bytes)
            QCOMPARE(taken.bytes, QByteArray("{\"version\": 1}"));

        // Nothing is left under the kept file's name, for another copy to take as well.
        struct stat info {};
        // lstat() looks at the name itself and not through a link, so a link left behind would be
        // found too; -1 means that nothing bears the name.
        QCOMPARE(::lstat(path.constData(), &info), -1);

        // Set aside, it keeps what it held under a name that says so; the other file stays.
        const QByteArray aside = file.setTakenAside();
        // An empty name is the answer when nothing was taken, and callers can tell the two
        // outcomes apart by it.
        QCOMPARE(aside.isEmpty(), inPlace == InPlace::Nothing);
        QCOMPARE(readFile(elsewhere), QByteArray("not to be touched"));
        if (inPlace == InPlace::Nothing) {
            QCOMPARE(entriesOf(folder), QList<QByteArray>{"elsewhere.json"});
            return;
        }
        QVERIFY2(aside.startsWith(folder + "/kept-game.not-restored-") && aside.endsWith(".json"),
                 aside.constData());
        // The bystander and the file set aside, and no third entry under a passing name used while
        // taking.
        QCOMPARE(entriesOf(folder).size(), 2);
        QVERIFY(::lstat(aside.constData(), &info) == 0);
        // The link itself was renamed; its target was neither moved nor copied.
        if (inPlace == InPlace::LinkToFile) QVERIFY(S_ISLNK(info.st_mode));
        if (inPlace == InPlace::Folder) QCOMPARE(readFile(aside + "/inside"), "the player's");
    }

    void aGameIsKeptInAFolderMadeForTheUser() {
        QTemporaryDir root;
        // Neither of the two folders exists yet, so keep() has to make the parent as well.
        const QByteArray folder = QFile::encodeName(root.path()) + "/state/veltano-ombrizo";
        KeptGameFile file(folder);
        QCOMPARE(file.keep("{\"version\": 1}\n"), KeptGameFile::Kept::Written);
        QCOMPARE(entriesOf(folder), QList<QByteArray>{"kept-game.json"});
        QCOMPARE(readFile(file.path()), QByteArray("{\"version\": 1}\n"));
        struct stat info {};
        QVERIFY(::stat(folder.constData(), &info) == 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0700));
        // Through ".." this is the "state" folder, made on the way and closed to other users just
        // the same.
        QVERIFY(::stat((folder + "/..").constData(), &info) == 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0700));

        // Taken back whole by the next start.
        KeptGameFile next(folder);
        // A second object stands for the next start, so the bytes can come only from the disk.
        QCOMPARE(next.take().bytes, QByteArray("{\"version\": 1}\n"));
        next.discardTaken();
        QVERIFY(entriesOf(folder).isEmpty());
    }

    void aGameIsNeverKeptOverWhatLiesInItsPlace_data() {
        QTest::addColumn<bool>("link");
        QTest::newRow("another copy's game") << false;
        QTest::newRow("a link") << true;
    }
    void aGameIsNeverKeptOverWhatLiesInItsPlace() {
        QFETCH(bool, link);
        QTemporaryDir root;
        const QByteArray folder = QFile::encodeName(root.path());
        const QByteArray elsewhere = folder + "/elsewhere";
        QVERIFY(writeFile(elsewhere, "not to be touched"));
        KeptGameFile file(folder);
        if (link) {
            QVERIFY(::symlink(elsewhere.constData(), file.path().constData()) == 0);
        } else {
            QVERIFY(writeFile(file.path(), "the other copy's game"));
        }
        QCOMPARE(file.keep("this copy's game"), KeptGameFile::Kept::PlaceTaken);
        // Reading through the link gives the bytes of its target, hence the two expected values.
        QCOMPARE(readFile(file.path()),
                 link ? QByteArray("not to be touched") : QByteArray("the other copy's game"));
        QCOMPARE(readFile(elsewhere), QByteArray("not to be touched"));
        // No half-written file stays behind after the refusal. The outer parentheses keep the
        // comma in the braces from splitting the macro's arguments.
        QCOMPARE(entriesOf(folder), (QList<QByteArray>{"elsewhere", "kept-game.json"}));
    }

    void aFolderThatTakesNoFileKeepsNothing() {
        QTemporaryDir root;
        const QByteArray folder = QFile::encodeName(root.path());
        // Reading and entering remain allowed, making a file does not. Root passes over these
        // bits, hence the change of user below.
        QVERIFY(::chmod(folder.constData(), 0555) == 0);
        KeptGameFile::Kept kept;
        {
            std::optional<EffectiveUser> asNobody;
            if (runningAsRoot()) asNobody.emplace(Nobody);
            kept = KeptGameFile(folder).keep("{}");
            // The other way to fail: here the folder itself is missing and cannot be made.
            KeptGameFile inside(folder + "/veltano-ombrizo");
            QCOMPARE(inside.keep("{}"), KeptGameFile::Kept::Failed);
        }
        QCOMPARE(kept, KeptGameFile::Kept::Failed);
        QVERIFY(entriesOf(folder).isEmpty());
    }

    void aFileTakenAndDiscardedLeavesNothing() {
        QTemporaryDir root;
        const QByteArray folder = QFile::encodeName(root.path());
        QVERIFY(writeFile(folder + "/kept-game.json", "{}"));
        KeptGameFile file(folder);
        QCOMPARE(file.take().found, KeptGameFile::Taken::Found::Bytes);
        // take() only moves the file out of the way; it is this call that removes it from the
        // disk.
        file.discardTaken();
        QVERIFY(entriesOf(folder).isEmpty());
    }

    void aFileIsTakenByOneCopyAlone() {
        QTemporaryDir root;
        const QByteArray folder = QFile::encodeName(root.path());
        QVERIFY(writeFile(folder + "/kept-game.json", "{}"));
        KeptGameFile first(folder);
        KeptGameFile second(folder);
        QCOMPARE(first.take().found, KeptGameFile::Taken::Found::Bytes);
        QCOMPARE(second.take().found, KeptGameFile::Taken::Found::Nothing);
        // The second copy took nothing, so it has nothing to set aside and must leave alone what
        // the first one holds.
        QVERIFY(second.setTakenAside().isEmpty());
    }

    void filesSetAsideInTheSameSecondKeepTheirOwnNames() {
        QTemporaryDir root;
        const QByteArray folder = QFile::encodeName(root.path());
        QList<QByteArray> asides;
        for (const QByteArray content : {"first", "second", "third"}) {
            QVERIFY(writeFile(folder + "/kept-game.json", content));
            // A new object each time, as at separate starts: the names must differ without the
            // object remembering the earlier ones.
            KeptGameFile file(folder);
            QCOMPARE(file.take().bytes, content);
            asides << file.setTakenAside();
        }
        // A clock turning a second between two of them gives a fresh name; the others differ.
        QCOMPARE(QSet<QByteArray>(asides.begin(), asides.end()).size(), 3);
        // Had a name been used twice, the later rename would have replaced these bytes.
        QCOMPARE(readFile(asides.at(0)), QByteArray("first"));
        QCOMPARE(readFile(asides.at(2)), QByteArray("third"));
    }

    void aFolderThatTakesNoChangeCannotGiveItsFileUp() {
        QTemporaryDir root;
        const QByteArray folder = QFile::encodeName(root.path());
        QVERIFY(writeFile(folder + "/kept-game.json", "{}"));
        QVERIFY(::chmod(folder.constData(), 0555) == 0);
        KeptGameFile file(folder);
        KeptGameFile::Taken taken;
        {
            std::optional<EffectiveUser> asNobody;
            if (runningAsRoot()) asNobody.emplace(Nobody);
            taken = file.take();
        }
        // Write access returns before the checks, so that QTemporaryDir can delete the file in the
        // folder even when one of them fails.
        QVERIFY(::chmod(folder.constData(), 0700) == 0);
        // The file could not be moved away, and that too is reported as Unreadable. In the "no
        // permission" row the same answer comes with a file that was moved, so it does not tell by
        // itself where the file now lies; the name from setTakenAside() does.
        QCOMPARE(taken.found, KeptGameFile::Taken::Found::Unreadable);
        QCOMPARE(taken.error, int(EACCES));
        // Left where it is, as it was.
        QCOMPARE(readFile(folder + "/kept-game.json"), QByteArray("{}"));
        QVERIFY(file.setTakenAside().isEmpty());
    }
};

// Runs with a QCoreApplication and needs no display, unlike the window test, which uses
// QTEST_MAIN.
QTEST_GUILESS_MAIN(TestKeptGame)
#include "tst_keptgame.moc"
