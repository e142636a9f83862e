// Our layer over Qt and the plain services beside it: the desktop opener, the colour key, the
// clock, the random source, the pump and its real sleep, the picture lists with their
// densities, and the last action before Qt ends a program whose window system went away.

#include "platform/AbruptExit.h"
#include "platform/ColorKey.h"
#include "platform/DesktopOpener.h"
#include "platform/Forms.h"
#include "platform/PictureList.h"
#include "platform/Pump.h"
#include "core/Clock.h"
#include "core/Random.h"
#include "support/KeyFringe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>

using namespace vo;

// Exercises the platform layer piece by piece, mostly without real desktop, time or sleep. The
// opener, the clock and the pump each have a replaceable hook whose setter returns the one before;
// a test installs its own, acts, and puts the old one back, since all tests share one process and
// would otherwise inherit it. The picture tests follow an image from PictureList, which picks a
// density, to withColorKey, which makes the background transparent and can scale to the screen's
// ratio. The last group covers warnings raised on other threads, the form's font and the real
// sleep.
class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    // An address goes to the desktop whole; any other name is a file in the given folder.
    void shellOpenTellsAddressesFromFiles_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QUrl>("opened");
        QTest::newRow("web page") << "https://www.example.org/kelbo/"
                                  << "/games" << QUrl("https://www.example.org/kelbo/");
        // The blank in the subject must neither turn the address into a file name nor be cut off.
        QTest::newRow("mail, blanks and all") << "mailto:kelbo@example.org?subject=a b"
                                              << "" << QUrl("mailto:kelbo@example.org?subject=a b");
        QTest::newRow("file in the folder")
            << "readme.txt"
            << "/games/vo" << QUrl::fromLocalFile("/games/vo/readme.txt");
        QTest::newRow("file further down")
            << "docs/readme.txt"
            << "/games" << QUrl::fromLocalFile("/games/docs/readme.txt");
        // An absolute path ignores the folder: /games does not appear in the result.
        QTest::newRow("absolute file") << "/usr/share/doc/readme"
                                       << "/games" << QUrl::fromLocalFile("/usr/share/doc/readme");
    }
    void shellOpenTellsAddressesFromFiles() {
        QFETCH(QString, fileName);
        QFETCH(QString, folder);
        QFETCH(QUrl, opened);
        QList<QUrl> seen;
        // The replacement only records the address, so nothing is opened on the desktop while the
        // test runs.
        const auto previous = DesktopOpener::setOpener([&seen](const QUrl& url) { seen << url; });
        ShellOpen(fileName, folder);
        // Put back before the comparison, because a failing QCOMPARE returns from the test at
        // once.
        DesktopOpener::setOpener(previous);
        QCOMPARE(seen, QList<QUrl>{opened});
    }

    void colorKeyTakesTheBottomLeftColour() {
        QImage picture(3, 2, QImage::Format_RGB32);
        picture.fill(QColor(255, 0, 255));
        picture.setPixelColor(1, 0, QColor(10, 20, 30));
        // Differs from the background by one step of blue, to show that the match is exact and has
        // no tolerance.
        picture.setPixelColor(2, 1, QColor(255, 0, 254));
        const QImage keyed = withColorKey(picture);
        // In a picture 2 rows high the bottom-left pixel is (0, 1); its colour is the key.
        QCOMPARE(keyed.pixelColor(0, 1).alpha(), 0);
        // The key colour turns transparent wherever it occurs, not just in the corner it was read
        // from.
        QCOMPARE(keyed.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(keyed.pixelColor(1, 0), QColor(10, 20, 30));
        QCOMPARE(keyed.pixelColor(2, 1), QColor(255, 0, 254));  // near the key is not the key
    }

    void colorKeyOfAnyBackground() {
        QImage banner(4, 4, QImage::Format_RGB32);
        // The key is read from the picture and is not a fixed magenta: here black is the
        // background and goes.
        banner.fill(Qt::black);
        banner.setPixelColor(2, 2, QColor(255, 140, 0));
        const QImage keyed = withColorKey(banner);
        QCOMPARE(keyed.pixelColor(3, 3).alpha(), 0);
        QCOMPARE(keyed.pixelColor(2, 2), QColor(255, 140, 0));
    }

    void clockGivesDaysAndTimeOfDay() {
        const auto previous =
            Clock::setSource([] { return Clock::fromDateTime(1900, 1, 1, 12, 0, 0, 0); });
        // Days are counted from 30 December 1899, so 1 January 1900 is day 2, and noon adds half a
        // day.
        QCOMPARE(Clock::now(), 2.5);
        // Noon in milliseconds: 12 * 60 * 60 * 1000.
        QCOMPARE(Clock::millisecondsOfDay(), 43200000u);
        Clock::setSource([] { return Clock::fromDateTime(2026, 12, 15, 23, 59, 59, 999); });
        // The last millisecond of a day, 86400000 - 1. Rounding the fraction of a day must neither
        // lose it nor carry it over to the next midnight.
        QCOMPARE(Clock::millisecondsOfDay(), 86399999u);
        Clock::setSource(previous);
        // With the earlier source back in place, the clock has to give a plausible present date.
        const double now = Clock::now();
        QVERIFY(now > Clock::fromDateTime(2020, 1, 1, 0, 0, 0, 0));
    }

    void randomIsUniformInRangeAndReproducible() {
        Random random;
        // The fixed seed gives the same 10000 values at every run, so the spread checked below
        // cannot fail by chance.
        random.seed(42);
        std::vector<int> first;
        std::array<int, 10> counts{};
        for (int i = 0; i < 10000; ++i) {
            const int value = random.below(10);
            QVERIFY(value >= 0 && value < 10);
            ++counts[value];
            if (i < 20) first.push_back(value);
        }
        // An even spread puts 1000 values in each of the ten buckets; 200 either way is allowed.
        for (int count : counts) QVERIFY(count > 800 && count < 1200);
        // The same seed starts the sequence over, so the first 20 values must come again in the
        // same order.
        random.seed(42);
        for (int value : first) QCOMPARE(random.below(10), value);
    }

    void randomizeSeedsFromTheTimeOfDay() {
        const auto previous =
            Clock::setSource([] { return Clock::fromDateTime(2026, 1, 2, 3, 4, 5, 6); });
        Random random;
        random.randomize();
        // Drawn from a million values, so two different seeds would hardly agree here by accident.
        const int a = random.below(1000000);
        Clock::setSource([] { return Clock::fromDateTime(2027, 5, 6, 3, 4, 5, 6); });
        // randomize() has to be called again to take a seed from the new clock. Both clocks stand
        // at 3:04:05.006, which is 11045006 ms into the day.
        random.randomize();
        QCOMPARE(random.below(1000000), a);  // same time of day, another date
        Clock::setSource(previous);
    }

    void pumpSleepsThroughTheSleeperThenDispatches() {
        std::vector<int> slept;
        const auto previous = Pump::setSleeper([&](int ms) { slept.push_back(ms); });
        bool delivered = false;
        // A zero timer fires only when events are dispatched, so the flag shows that the pump did
        // so within its call.
        QTimer::singleShot(0, [&] { delivered = true; });
        // The 75 ms are only noted by the sleeper set above; no time is spent waiting.
        Pump::sleepAndDispatch(75);
        QCOMPARE(slept, std::vector<int>{75});
        QVERIFY(delivered);
        Pump::setSleeper(previous);
    }

    void realPumpSleeps() {
        // A null sleeper makes the pump sleep for real, whatever was installed before.
        const auto previous = Pump::setSleeper(nullptr);
        QElapsedTimer timer;
        timer.start();
        Pump::sleepAndDispatch(20);
        // elapsed() gives whole milliseconds, so one is allowed for on a sleep of 20.
        QVERIFY(timer.elapsed() >= 19);
        Pump::setSleeper(previous);
    }

    void pictureListFetchesByIndex() {
        PictureList list(QSize(5, 4),
                         {QStringLiteral(":/cards/card00.png"), QStringLiteral(":/missing.png")});
        // Counts the names given, including the one whose file does not exist.
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.image(1).size(), QSize(5, 4));  // a missing file still has the list's size
        // An index past either end gives a null image, unlike a missing file, which gives a blank
        // of the list's size.
        QVERIFY(list.image(2).isNull());
        QVERIFY(list.image(-1).isNull());
    }

    void aScreenIsServedByTheNextDensityUp_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("density");
        QTest::newRow("1x") << 1.0 << 1;
        QTest::newRow("1.25x") << 1.25 << 2;
        QTest::newRow("1.5x") << 1.5 << 2;
        QTest::newRow("1.75x") << 1.75 << 2;
        QTest::newRow("2x") << 2.0 << 2;
        // Simply rounding up would ask for density 3 here; a tiny excess from floating-point
        // arithmetic must not do that.
        QTest::newRow("2x rounded up a hair") << 2.0000001 << 2;
        QTest::newRow("2.5x") << 2.5 << 3;
        QTest::newRow("3x") << 3.0 << 3;
        // Density stops at 3, so a 4x screen gets the 3x picture.
        QTest::newRow("4x, the densest drawn") << 4.0 << 3;
    }

    void aScreenIsServedByTheNextDensityUp() {
        QFETCH(qreal, ratio);
        QFETCH(int, density);
        QCOMPARE(PictureList::densityFor(ratio), density);
        const PictureList list(QSize(57, 103), {QStringLiteral(":/cards/card07.png")});
        const QImage picture = list.image(0, ratio);
        // At 1.25 the density is 2: 114 by 206 pixels marked with ratio 2, which still measure 57
        // by 103 in the layout.
        QCOMPARE(picture.size(), QSize(57, 103) * density);
        QCOMPARE(picture.devicePixelRatio(), qreal(density));
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(57, 103));
        const QString file = density == 1 ? QStringLiteral(":/cards/card07.png")
                                          : QStringLiteral(":/cards/card07@%1x.png").arg(density);
        // Images of different formats compare unequal, so the file is converted to the list's
        // format first.
        QCOMPARE(picture, QImage(file).convertToFormat(QImage::Format_RGB32));
    }

    void aMissingDensePictureIsTheSmallOneEnlarged() {
        QTemporaryDir dir;
        QImage small(2, 2, QImage::Format_RGB32);
        small.fill(qRgb(10, 20, 30));
        small.setPixel(0, 1, qRgb(255, 0, 255));
        const QString path = dir.filePath(QStringLiteral("plain.png"));
        QVERIFY(small.save(path));
        // No file of triple density lies beside plain.png, so the list has to fall back on the 2
        // by 2 picture and enlarge it.
        const QImage dense = PictureList(QSize(2, 2), {path}).image(0, 3.0);
        QCOMPARE(dense.size(), QSize(6, 6));
        QCOMPARE(dense.devicePixelRatio(), 3.0);
        // Pixel by pixel: the key colour stays a whole block, unblended.
        for (int y = 3; y < 6; ++y) {
            // Pixel (0, 1) of the small picture becomes the block of columns 0 to 2 and rows 3 to
            // 5. A blended edge would no longer equal the key colour and would survive the keying.
            for (int x = 0; x < 3; ++x) QCOMPARE(dense.pixel(x, y), qRgb(255, 0, 255));
        }
        // The first pixel of the next block: no mixing even right at the border.
        QCOMPARE(dense.pixel(3, 3), qRgb(10, 20, 30));
    }

    void keyingForAFractionalRatioLeavesNoKeyColour_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1.25x") << 1.25;
        QTest::newRow("1.5x") << 1.5;
        QTest::newRow("1.75x") << 1.75;
    }

    void keyingForAFractionalRatioLeavesNoKeyColour() {
        QFETCH(qreal, ratio);
        // Each of these ratios is served by density 2, so the picture arrives larger than needed
        // and has to be scaled down.
        const QImage dense =
            PictureList(QSize(57, 103), {QStringLiteral(":/cards/card05.png")}).image(0, ratio);
        const QImage keyed =
            withColorKey(dense, ratio).convertToFormat(QImage::Format_ARGB32);  // straight alpha
        // At 1.25 the target is 71 by 129, rounded from 71.25 and 128.75.
        QCOMPARE(keyed.size(), QSize(qRound(57 * ratio), qRound(103 * ratio)));
        QCOMPARE(keyed.devicePixelRatio(), ratio);
        QCOMPARE(pinkishPixels(keyed), 0);
        int partlyTransparent = 0;
        for (int y = 0; y < keyed.height(); ++y) {
            for (int x = 0; x < keyed.width(); ++x) {
                const int alpha = qAlpha(keyed.pixel(x, y));
                // Adds 1 for a pixel that is neither fully clear nor fully opaque.
                partlyTransparent += alpha > 0 && alpha < 255;
            }
        }
        // The rounded corners were scaled smoothly: their edge is soft, not cut.
        QVERIFY(partlyTransparent > 0);
        // Scaled before keying, the same picture shows the fringe that keying first avoids.
        QVERIFY(pinkishPixels(withColorKey(dense.scaled(keyed.size(), Qt::IgnoreAspectRatio,
                                                        Qt::SmoothTransformation))) > 0);
        QCOMPARE(qAlpha(keyed.pixel(0, 0)), 0);
    }

    // Qt's Wayland client warns and then ends the program with _exit(), from whichever thread
    // notices first: the warning runs the action, once and on the GUI thread, and a warning
    // from another thread returns to Qt only after the action has run.
    void theWaylandEndRunsTheActionFirst_data() {
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("fromEventThread");
        QTest::addColumn<bool>("runs");
        const QString broke = "The Wayland connection broke. Did the Wayland compositor die?";
        const QString fatal = "The Wayland connection experienced a fatal error: Protocol error";
        QTest::newRow("broken, GUI thread") << broke << false << true;
        QTest::newRow("broken, event thread") << broke << true << true;
        QTest::newRow("fatal error, event thread") << fatal << true << true;
        // Opens like the other two but announces no end, so the action must stay idle.
        QTest::newRow("any other warning") << "The Wayland connection is slow" << true << false;
    }

    void theWaylandEndRunsTheActionFirst() {
        QFETCH(QString, warning);
        QFETCH(bool, fromEventThread);
        QFETCH(bool, runs);
        // The warning is expected, and the test also fails if it never comes. One call covers one
        // message, hence the second call further down.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        // The counters and flags are atomic because the warning thread and the GUI thread both
        // touch them.
        std::atomic<int> runCount{0};
        std::atomic<QThread*> ranOn{nullptr};
        const AbruptExit windowSystemGone([&] {
            ranOn = QThread::currentThread();
            ++runCount;
        });
        std::atomic<bool> returned{false};
        std::atomic<bool> ranBeforeReturn{false};
        const auto warn = [&] {
            qWarning("%s", qPrintable(warning));
            // Stored before the flag below, so whoever sees that flag set can rely on this value.
            ranBeforeReturn = runCount > 0;
            returned = true;
        };
        std::unique_ptr<QThread> eventThread;
        if (fromEventThread) {
            eventThread.reset(QThread::create(warn));
            eventThread->start();
        } else {
            warn();
        }
        // Waits with the event loop running. The action must run on this thread while the other
        // one is held in its warning, so blocking here would leave each waiting for the other.
        QTRY_VERIFY(returned);
        QCOMPARE(ranBeforeReturn.load(), runs);
        // The thread's function refers to locals of this test, and a QThread must not be destroyed
        // while running, so it has to finish first.
        if (eventThread) QVERIFY(eventThread->wait(5000));
        // Delivers whatever is still queued, so a second run would show in the count.
        QCoreApplication::processEvents();
        QCOMPARE(runCount.load(), runs ? 1 : 0);
        if (runs) QCOMPARE(ranOn.load(), QThread::currentThread());
        // The GUI thread noticing too, as it does, runs nothing more.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        // A repeated warning leaves the count as it was: 1 after a real end, 0 after the harmless
        // warning.
        qWarning("%s", qPrintable(warning));
        QCOMPARE(runCount.load(), runs ? 1 : 0);
    }

    // The windows' font names only an installed face where one is: a missing face named first
    // costs a search for its substitutes at the font's first use, before the window shows.
    void theFormFontNamesAnInstalledFace() {
        if (!QFontDatabase::hasFamily("DejaVu Sans")) QSKIP("DejaVu Sans is not installed here");
        const QFont font = formFont();
        QCOMPARE(font.pixelSize(), 11);
        QCOMPARE(font.families().size(), 1);
        QVERIFY(QFontDatabase::hasFamily(font.families().first()));
        // QFontInfo reports the face really used; a match with the requested name means that
        // nothing was substituted.
        QCOMPARE(QFontInfo(font).family(), font.families().first());
    }

    void theRealSleepNeverSleepsShort_data() {
        QTest::addColumn<int>("milliseconds");
        QTest::newRow("1 ms") << 1;
        QTest::newRow("3 ms") << 3;
        // Exactly one second, with no odd milliseconds left over.
        QTest::newRow("1000 ms, a whole second") << 1000;
    }

    void theRealSleepNeverSleepsShort() {
        QFETCH(int, milliseconds);
        // Waking early may happen only now and then, so short sleeps are tried 50 times; the long
        // one runs once to keep the test quick.
        for (int i = 0; i < (milliseconds < 10 ? 50 : 1); ++i) {
            QElapsedTimer timer;
            timer.start();
            Pump::realSleep(milliseconds);
            // Measured in nanoseconds, so that even a slightly short sleep shows. The cast keeps
            // the product out of int, which would overflow from 2148 ms on.
            QVERIFY(timer.nsecsElapsed() >= qint64(milliseconds) * 1000000);
        }
    }
};

QTEST_MAIN(PlatformTest)
#include "tst_platform.moc"
