#pragma once

#include <QLocale>
#include <QTranslator>

namespace vo {

// The game's texts, and Qt's own (the boxes' "Yes" and "No"), in the first language of
// `locale` that the game has a translation for, installed in the running application for as
// long as this object lives; the default locale follows that language meanwhile. With no such
// language the game speaks English, the language its texts are written in, and Qt's texts
// stay English too, to match.
class Translations {
public:
    explicit Translations(const QLocale& locale = QLocale::system());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language found, as a code such as "it"; empty for English.
    QString language() const;

private:
    QTranslator game_;
    QTranslator qt_;
    QLocale previousDefault_;
};

}  // namespace vo
