// Reads a screenshot of the whole screen with the game on it and prints what a player sees,
// one fact per line, in screen pixels:
//   table X Y      the table's top-left corner: its border's top edge runs the table's whole
//                  width there and the green cloth shows just inside it
//   slot K X Y     where an ace lies on foundation K
//   face ID X Y    a card face that shows whole, with its card id
//   back X Y       a card back that shows whole
//   banner X Y     the English victory banner, whole
// Pictures are compared pixel for pixel with the game's own artwork, leaving out the key
// colour around each picture, where the cloth or another card shows through.

#include "look/Artwork.h"
#include "core/CardId.h"
#include "core/TableGeometry.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstdio>
#include <vector>

using namespace vo;

namespace {

const QRgb TableBorder = qRgb(255, 201, 105);
const QRgb TableGreen = qRgb(0, 128, 0);
constexpr int TableWidth = 598;
constexpr int TableHeight = 544;
constexpr int BorderWidth = 2;

// A picture as the pixels it covers: its key-coloured surround is left out.
struct Pattern {
    int width = 0;
    int height = 0;
    std::vector<QPoint> offsets;
    std::vector<QRgb> colours;
};

Pattern patternOf(const QString& path) {
    const QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
    const QRgb key = image.pixel(0, image.height() - 1);
    Pattern pattern{image.width(), image.height(), {}, {}};
    // The middle row first: it tells pictures apart soonest, so most places fail at once.
    std::vector<int> rows;
    for (int y = image.height() / 2; y < image.height(); ++y) rows.push_back(y);
    for (int y = 0; y < image.height() / 2; ++y) rows.push_back(y);
    for (int y : rows) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == key) continue;
            pattern.offsets.emplace_back(x, y);
            pattern.colours.push_back(image.pixel(x, y));
        }
    }
    return pattern;
}

bool showsAt(const QImage& screen, const Pattern& pattern, int left, int top) {
    for (size_t i = 0; i < pattern.offsets.size(); ++i) {
        const QPoint at = pattern.offsets[i];
        const auto* line = reinterpret_cast<const QRgb*>(screen.constScanLine(top + at.y()));
        if ((line[left + at.x()] | 0xff000000u) != pattern.colours[i]) return false;
    }
    return true;
}

// Every place in `area` where the whole picture shows.
std::vector<QPoint> placesOf(const QImage& screen, const Pattern& pattern, const QRect& area) {
    std::vector<QPoint> places;
    const QRect within = area.intersected(screen.rect());
    for (int y = within.top(); y + pattern.height <= within.bottom() + 1; ++y) {
        for (int x = within.left(); x + pattern.width <= within.right() + 1; ++x) {
            if (showsAt(screen, pattern, x, y)) places.emplace_back(x, y);
        }
    }
    return places;
}

bool findTable(const QImage& screen, QPoint& corner) {
    for (int y = 0; y + BorderWidth < screen.height(); ++y) {
        for (int x = 0; x + TableWidth <= screen.width(); ++x) {
            if (screen.pixel(x, y) != TableBorder) continue;
            int run = 0;
            while (run < TableWidth && screen.pixel(x + run, y) == TableBorder) ++run;
            if (run == TableWidth && screen.pixel(x + BorderWidth, y + BorderWidth) == TableGreen) {
                corner = QPoint(x, y);
                return true;
            }
            x += run;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SCREENSHOT.png\n", argv[0]);
        return 2;
    }
    const QImage screen =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (screen.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    QPoint table;
    if (!findTable(screen, table)) {
        std::printf("no table\n");
        return 1;
    }
    std::printf("table %d %d\n", table.x(), table.y());
    for (int k = 0; k < SlotCount; ++k) {
        std::printf("slot %d %d %d\n", k, table.x() + AceSlots[k].x, table.y() + AceSlots[k].y);
    }

    const QRect tableArea(table, QSize(TableWidth, TableHeight));
    const QStringList cards = cardPicturePaths();
    for (int image = 0; image < cards.size(); ++image) {
        for (const QPoint at : placesOf(screen, patternOf(cards[image]), tableArea)) {
            if (image == CardBackImage) {
                std::printf("back %d %d\n", at.x(), at.y());
            } else {
                std::printf("face %d %d %d\n", image, at.x(), at.y());
            }
        }
    }
    const Pattern banner = patternOf(bannerPicturePaths().at(1));
    for (const QPoint at : placesOf(screen, banner, tableArea)) {
        std::printf("banner %d %d\n", at.x(), at.y());
    }
    return 0;
}
