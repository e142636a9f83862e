/*
 * Loads the game's texts first, then lets the language of the file found, not the locale asked
 * for, choose Qt's texts and the default locale; the destructor puts all of it back.
 */
#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace vo {

Translations::Translations(const QLocale& locale) {
    // The translations are built into the program (translations/CMakeLists.txt).
    if (!game_.load(locale, QStringLiteral("veltano-ombrizo"), QStringLiteral("_"),
                    QStringLiteral(":/i18n"))) {
        // Nothing is installed on this path, yet the destructor still runs: removing a translator
        // that was never installed does nothing.
        return;
    }
    QCoreApplication::installTranslator(&game_);
    const QLocale language(game_.language());
    // Debian's qt6-translations-l10n; without it the boxes' buttons stay English.
    if (qt_.load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt_);
    }
    QLocale::setDefault(language);
}

Translations::~Translations() {
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&game_);
    QLocale::setDefault(previousDefault_);
}

QString Translations::language() const {
    return game_.isEmpty() ? QString()
                           : QLocale::languageToCode(QLocale(game_.language()).language());
}

}  // namespace vo
