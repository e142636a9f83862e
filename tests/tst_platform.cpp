// Our layer over Qt: the colour key, the clock, the random source and the pump.

#include "platform/ColorKey.h"
#include "platform/DesktopOpener.h"
#include "platform/PictureList.h"
#include "platform/Pump.h"
#include "rules/Clock.h"
#include "rules/Random.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

using namespace vo;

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
        QTest::newRow("mail, blanks and all") << "mailto:kelbo@example.org?subject=a b"
                                              << "" << QUrl("mailto:kelbo@example.org?subject=a b");
        QTest::newRow("file in the folder")
            << "readme.txt"
            << "/games/vo" << QUrl::fromLocalFile("/games/vo/readme.txt");
        QTest::newRow("file further down")
            << "docs/readme.txt"
            << "/games" << QUrl::fromLocalFile("/games/docs/readme.txt");
        QTest::newRow("absolute file") << "/usr/share/doc/readme"
                                       << "/games" << QUrl::fromLocalFile("/usr/share/doc/readme");
    }
    void shellOpenTellsAddressesFromFiles() {
        QFETCH(QString, fileName);
        QFETCH(QString, folder);
        QFETCH(QUrl, opened);
        QList<QUrl> seen;
        const auto previous = DesktopOpener::setOpener([&seen](const QUrl& url) { seen << url; });
        ShellOpen(fileName, folder);
        DesktopOpener::setOpener(previous);
        QCOMPARE(seen, QList<QUrl>{opened});
    }

    void colorKeyTakesTheBottomLeftColour() {
        QImage picture(3, 2, QImage::Format_RGB32);
        picture.fill(QColor(255, 0, 255));
        picture.setPixelColor(1, 0, QColor(10, 20, 30));
        picture.setPixelColor(2, 1, QColor(255, 0, 254));
        const QImage keyed = withColorKey(picture);
        QCOMPARE(keyed.pixelColor(0, 1).alpha(), 0);
        QCOMPARE(keyed.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(keyed.pixelColor(1, 0), QColor(10, 20, 30));
        QCOMPARE(keyed.pixelColor(2, 1), QColor(255, 0, 254));  // near the key is not the key
    }

    void colorKeyOfAnyBackground() {
        QImage banner(4, 4, QImage::Format_RGB32);
        banner.fill(Qt::black);
        banner.setPixelColor(2, 2, QColor(255, 140, 0));
        const QImage keyed = withColorKey(banner);
        QCOMPARE(keyed.pixelColor(3, 3).alpha(), 0);
        QCOMPARE(keyed.pixelColor(2, 2), QColor(255, 140, 0));
    }

    void clockGivesDaysAndTimeOfDay() {
        const auto previous =
            Clock::setSource([] { return Clock::fromDateTime(1900, 1, 1, 12, 0, 0, 0); });
        QCOMPARE(Clock::now(), 2.5);
        QCOMPARE(Clock::millisecondsOfDay(), 43200000u);
        Clock::setSource([] { return Clock::fromDateTime(2026, 12, 15, 23, 59, 59, 999); });
        QCOMPARE(Clock::millisecondsOfDay(), 86399999u);
        Clock::setSource(previous);
        const double now = Clock::now();
        QVERIFY(now > Clock::fromDateTime(2020, 1, 1, 0, 0, 0, 0));
    }

    void randomIsUniformInRangeAndReproducible() {
        Random random;
        random.seed(42);
        std::vector<int> first;
        std::array<int, 10> counts{};
        for (int i = 0; i < 10000; ++i) {
            const int value = random.below(10);
            QVERIFY(value >= 0 && value < 10);
            ++counts[value];
            if (i < 20) first.push_back(value);
        }
        for (int count : counts) QVERIFY(count > 800 && count < 1200);
        random.seed(42);
        for (int value : first) QCOMPARE(random.below(10), value);
    }

    void randomizeSeedsFromTheTimeOfDay() {
        const auto previous =
            Clock::setSource([] { return Clock::fromDateTime(2026, 1, 2, 3, 4, 5, 6); });
        Random random;
        random.randomize();
        const int a = random.below(1000000);
        Clock::setSource([] { return Clock::fromDateTime(2027, 5, 6, 3, 4, 5, 6); });
        random.randomize();
        QCOMPARE(random.below(1000000), a);  // same time of day, another date
        Clock::setSource(previous);
    }

    void pumpSleepsThroughTheSleeperThenDispatches() {
        std::vector<int> slept;
        const auto previous = Pump::setSleeper([&](int ms) { slept.push_back(ms); });
        bool delivered = false;
        QTimer::singleShot(0, [&] { delivered = true; });
        Pump::sleepAndDispatch(75);
        QCOMPARE(slept, std::vector<int>{75});
        QVERIFY(delivered);
        Pump::setSleeper(previous);
    }

    void realPumpSleeps() {
        const auto previous = Pump::setSleeper(nullptr);
        QElapsedTimer timer;
        timer.start();
        Pump::sleepAndDispatch(20);
        QVERIFY(timer.elapsed() >= 19);
        Pump::setSleeper(previous);
    }

    void pictureListFetchesByIndex() {
        PictureList list(QSize(5, 4),
                         {QStringLiteral(":/cards/card00.png"), QStringLiteral(":/missing.png")});
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.image(1).size(), QSize(5, 4));  // a missing file still has the list's size
        QVERIFY(list.image(2).isNull());
        QVERIFY(list.image(-1).isNull());
    }
};

QTEST_MAIN(PlatformTest)
#include "tst_platform.moc"
