#pragma once

#include <QImage>
#include <QRgb>
#include <QTemporaryDir>

namespace vo {

class TForm1;

// Plain pictures in place of the artwork, so that what a test or a benchmark sees does not
// depend on the drawing: every card one colour of its own (cardColour) with a fuchsia
// bottom-left pixel as its key, and banners of an orange block (PlainBannerOrange) on black.
// The pictures live as long as the object.
class PlainCards {
public:
    // Writes the pictures and gives them to `form`.
    explicit PlainCards(TForm1& form);

    static QRgb cardColour(int id) { return qRgb(20 + 4 * id, 250 - 3 * id, 90); }

private:
    QString save(const QImage& image, const QString& name);
    QTemporaryDir dir_;
};

constexpr QRgb PlainBannerOrange = 0xffff8c00;

}  // namespace vo
