// The game in the player's language: the window, a box, both dialogs and the screen reader's
// names in Italian, the same in English for a language the game has no translation for, and
// every translated text inside its place in every language.

#include "about/TFormAbout.h"
#include "app/Translations.h"
#include "core/CardId.h"
#include "core/Progress.h"
#include "platform/ClickLabel.h"
#include "platform/HelpWindow.h"
#include "stats/TFormStatistiche.h"
#include "storage/StatsRecord.h"
#include "support/GameFixture.h"
#include "support/ModalAnswerer.h"
#include "table/TablePlaces.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>

using namespace vo;

Q_DECLARE_METATYPE(QLocale)

namespace {

const QLocale Italian(QLocale::Italian, QLocale::Italy);
const QLocale English = QLocale::c();
// A language the game has no translation for.
const QLocale Dutch(QLocale::Dutch, QLocale::Netherlands);

// The menu bar as "Menu: item F-key, item, ..." lines, separators left out.
QStringList menuLines(QMainWindow& window) {
    QStringList lines;
    for (QAction* top : window.menuBar()->actions()) {
        QStringList items;
        for (QAction* item : top->menu()->actions()) {
            if (item->isSeparator()) continue;
            const QString key = item->shortcut().toString();
            items << (key.isEmpty() ? item->text() : item->text() + ' ' + key);
        }
        lines << top->text() + ": " + items.join(", ");
    }
    return lines;
}

QList<QLabel*> statusPanels(QMainWindow& window) {
    return window.statusBar()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
}

QString withoutMnemonic(QString text) { return text.remove('&'); }

// What a test saw of a question box: its caption, its text, its buttons' texts.
struct SeenQuestion {
    QString caption;
    QString text;
    QStringList buttons;
};

StatsCounters someRecord() {
    StatsCounters record;
    record.GamesWon = 3;
    record.GamesLost = 12;
    record.PlacedTally[40] = 3;
    record.PlacedTally[7] = 5;
    record.PlacedTally[1] = 1;
    return record;
}

}  // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void windowSpeaksTheLanguage_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("menus");
        QTest::addColumn<QStringList>("status");
        QTest::addColumn<QStringList>("statusMeanings");
        QTest::newRow("Italian")
            << Italian
            << QStringList{"File: Nuova partita F2, Rigioca partita F6, Numero partita... F7, "
                           "Solo partite vincibili, Conserva la partita alla chiusura, Esci Esc",
                           "Mossa: Annulla Ctrl+Z, Ripeti Ctrl+Shift+Z, Suggerimento F5, "
                           "Mostra una via vincente F8, Doppio clic verso la base",
                           "Statistiche: Visualizza statistiche F3, Azzera statistiche F4",
                           "?: Guida F1, Informazioni"}
            << QStringList{" Posate: 0", " Coperte: 24", " Ore: 0.00.00"}
            << QStringList{"Carte sulle basi", "Carte ancora coperte", "Tempo di gioco"};
        const QStringList englishMenus{
            "File: New game F2, Replay deal F6, Deal number... F7, Winnable deals only, "
            "Keep the game when closing, Close Esc",
            "Move: Undo Ctrl+Z, Redo Ctrl+Shift+Z, Hint F5, Show a winning line F8, "
            "Double-click to foundation",
            "Statistics: Show statistics F3, Reset statistics F4", "?: Help F1, About"};
        const QStringList englishStatus{" Placed: 0", " Remains: 24", " Time: 0.00.00"};
        const QStringList englishMeanings{"Cards on the foundations", "Face-down cards left",
                                          "Time spent on the game"};
        QTest::newRow("C") << English << englishMenus << englishStatus << englishMeanings;
        QTest::newRow("Dutch, untranslated")
            << Dutch << englishMenus << englishStatus << englishMeanings;
    }
    void windowSpeaksTheLanguage() {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, menus);
        QFETCH(QStringList, status);
        QFETCH(QStringList, statusMeanings);
        const Translations translations(locale);
        GameFixture game(QString(), 3);
        QCOMPARE(game.form().windowTitle(), QStringLiteral("Veltano Ombrizo"));
        QCOMPARE(menuLines(game.form()), menus);
        game.deal();
        QStringList shown, meanings;
        for (QLabel* panel : statusPanels(game.form())) {
            shown << panel->text();
            meanings << panel->accessibleDescription();
        }
        QCOMPARE(shown, status);
        QCOMPARE(meanings, statusMeanings);
    }

    // The confirmation of "Reset statistics", with Qt's own buttons in the same language.
    void boxSpeaksTheLanguage_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("Italian") << Italian << "Conferma"
                                 << "Azzerare le statistiche?" << QStringList{"Sì", "No"};
        QTest::newRow("C") << English << "Confirm"
                           << "Reset statistics?" << QStringList{"Yes", "No"};
        QTest::newRow("Dutch, untranslated") << Dutch << "Confirm"
                                             << "Reset statistics?" << QStringList{"Yes", "No"};
    }
    void boxSpeaksTheLanguage() {
        QFETCH(QLocale, locale);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(QStringList, buttons);
        const Translations translations(locale);
        GameFixture game;
        QList<SeenQuestion> seen;
        ModalAnswerer answerer([&seen](QWidget* window) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (!box) {
                window->close();
                return;
            }
            SeenQuestion question{box->windowTitle(), box->text(), {}};
            for (QMessageBox::StandardButton which : {QMessageBox::Yes, QMessageBox::No}) {
                if (QAbstractButton* button = box->button(which))
                    question.buttons << withoutMnemonic(button->text());
            }
            seen << question;
            box->button(QMessageBox::No)->click();
        });
        QTest::keyClick(&game.form(), Qt::Key_F4);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.front().caption, caption);
        QCOMPARE(seen.front().text, text);
        QCOMPARE(seen.front().buttons, buttons);
    }

    // The caption, the labels, the panel's spoken counts, and the grid's rows for 40, 7, 1
    // and 0 cards placed, singular and plural.
    void statisticsSpeakTheLanguage_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("Italian") << Italian
                                 << QStringList{"Statistiche", "Vinte:", "Perse:", "Carte posate:",
                                                "Partite vinte: 3, partite perse: 12"}
                                 << QStringList{"40 posate: 3 volte", "7 posate: 5 volte",
                                                "1 posata: 1 volta", "0 posate: -"};
        QTest::newRow("C") << English
                           << QStringList{"Statistics", "Games won:", "Games lost:", "Placed:",
                                          "Games won: 3, games lost: 12"}
                           << QStringList{"40 placed: 3 times", "7 placed: 5 times",
                                          "1 placed: 1 times", "0 placed: -"};
    }
    void statisticsSpeakTheLanguage() {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, rows);
        const Translations translations(locale);
        TFormStatistiche dialog(someRecord());
        const QStringList shown{dialog.windowTitle(), dialog.LabelGamesWon->text(),
                                dialog.LabelGamesLost->text(), dialog.LabelPlaced->text(),
                                dialog.findChild<QWidget*>("Panel")->accessibleName()};
        QCOMPARE(shown, texts);
        QStringList shownRows;
        for (int placed : {40, 7, 1, 0}) {
            const int row = CardCount - placed;
            shownRows << dialog.StringGrid->item(row, 0)->text() + ": " +
                             dialog.StringGrid->item(row, 1)->text();
        }
        QCOMPARE(shownRows, rows);
    }

    void aboutSpeaksTheLanguage_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("Italian") << Italian << QStringList{"Informazioni", "Sito web", "Sito web",
                                                           "E-mail",       "Ok",       "Versione "};
        QTest::newRow("C") << English << QStringList{"About",  "Home Page", "Home Page",
                                                     "E-mail", "Ok",        "Version "};
    }
    void aboutSpeaksTheLanguage() {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, texts);
        const Translations translations(locale);
        TFormAbout dialog(QStringLiteral("Veltano Ombrizo"));
        const QStringList shown{dialog.windowTitle(),
                                dialog.LabelHomePage1->text(),
                                dialog.LabelHomepage2->text(),
                                dialog.LabelEmail->text(),
                                dialog.BtnChiudi->text(),
                                dialog.LabelVersioneProgramma->text().section(' ', 0, 0) + " "};
        QCOMPARE(shown, texts);
        QVERIFY(dialog.LabelVersioneProgramma->text().endsWith(" - 2007"));
    }

    // F1 opens the help in the game's language where there is one, else the English help.
    void helpInTheLanguage_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("title");
        QTest::newRow("Italian") << Italian << "Guida di Veltano Ombrizo";
        QTest::newRow("German, no help of its own")
            << QLocale(QLocale::German, QLocale::Germany) << "Veltano Ombrizo Help";
        QTest::newRow("C") << English << "Veltano Ombrizo Help";
    }
    void helpInTheLanguage() {
        QFETCH(QLocale, locale);
        QFETCH(QString, title);
        const Translations translations(locale);
        GameFixture game;
        QTest::keyClick(&game.form(), Qt::Key_F1);
        auto* help = game.form().findChild<HelpWindow*>();
        QVERIFY(help);
        QCOMPARE(help->windowTitle(), title);
    }

    // Deal 3 as a screen reader hears it in Italian: the foundations empty, and every pile
    // named by its place and its top card with the deck's own Italian names.
    void screenReaderNamesInItalian() {
        const Translations translations(Italian);
        GameFixture game(QString(), 3);
        game.deal();
        const char* const ranks[] = {"asso", "due",   "tre",   "quattro", "cinque",
                                     "sei",  "sette", "fante", "cavallo", "re"};
        const char* const suits[] = {"denari", "spade", "coppe", "bastoni"};
        QAccessibleInterface* table =
            QAccessible::queryAccessibleInterface(game.form().findChild<QWidget*>("PanelGioco"));
        QVERIFY(table);
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Tavolo da gioco"));
        for (int row = 0; row < 4; ++row) {
            const int foundation = row * GridColumns;
            QCOMPARE(table->child(foundation)->text(QAccessible::Name),
                     QStringLiteral("Base %1: vuota").arg(row + 1));
            QCOMPARE(table->child(foundation)->text(QAccessible::Description), QString());
            for (int column = 0; column < 4; ++column) {
                const std::vector<TableCard> pile =
                    game.model().cardsOn({Place::Kind::Pile, row * 4 + column});
                const int top = pile.back().cardId;
                const QString expected = QStringLiteral("Riga %1, colonna %2: %3 di %4")
                                             .arg(row + 1)
                                             .arg(column + 1)
                                             .arg(ranks[rankOf(top)], suits[suitOf(top)]);
                QAccessibleInterface* place = table->child(foundation + 1 + column);
                QCOMPARE(place->text(QAccessible::Name), expected);
                // At the deal every card beneath the top one lies face down.
                const QString beneath =
                    pile.size() == 2
                        ? QStringLiteral("1 carta sotto, coperta")
                        : QStringLiteral("%1 carte sotto, coperte").arg(pile.size() - 1);
                QCOMPARE(place->text(QAccessible::Description), beneath);
            }
        }
    }

    // A translated text is shortened to fit its place: the status panels, the statistics
    // dialog's labels and grid, and the About dialog's labels and button keep their sizes.
    void everyTextFitsItsPlace_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("English") << English;
        QTest::newRow("Italian") << Italian;
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France);
        QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain);
    }
    void everyTextFitsItsPlace() {
        QFETCH(QLocale, locale);
        // The labels of the counts stop short of their edits, or where the English ends when
        // the English, which stays as it is, is wider in this font than its place.
        const auto countLabelsEnd = [] {
            TFormStatistiche english{StatsCounters()};
            return std::max(english.EditVinte->x() - 1,
                            std::max(english.LabelGamesWon->geometry().right(),
                                     english.LabelGamesLost->geometry().right()));
        }();
        const Translations translations(locale);
        QVERIFY(locale == English || !translations.language().isEmpty());

        GameFixture game;
        // The widest each panel shows: every card placed, every face-down card still down,
        // the clock at its last second before ten hours (beyond them, the English text does
        // not fit either).
        const QStringList widest{placedText(CardCount), remainsText(24),
                                 clockText(10.0 / 24 - 1.0 / (24 * 60 * 60))};
        const QList<QLabel*> panels = statusPanels(game.form());
        QCOMPARE(panels.size(), widest.size());
        for (int index = 0; index < panels.size(); ++index) {
            QLabel& panel = *panels[index];
            panel.setText(widest[index]);
            QVERIFY2(panel.sizeHint().width() <= panel.width(), qPrintable(panel.text()));
        }

        StatsCounters record = someRecord();
        // Three digits, the most that the English column takes in this font.
        record.PlacedTally[CardCount] = 999;
        TFormStatistiche statistics(record);
        for (QLabel* count : {statistics.LabelGamesWon, statistics.LabelGamesLost}) {
            QVERIFY2(count->geometry().right() <= countLabelsEnd, qPrintable(count->text()));
        }
        QTableWidget& grid = *statistics.StringGrid;
        QVERIFY2(statistics.LabelPlaced->geometry().right() <= grid.geometry().right(),
                 qPrintable(statistics.LabelPlaced->text()));
        // A column fitted to its texts grows if they do not fit; the hidden header's names,
        // which Qt would fit too, are left out.
        grid.setHorizontalHeaderLabels({QString(), QString()});
        for (int column = 0; column < grid.columnCount(); ++column) {
            const int width = grid.columnWidth(column);
            grid.resizeColumnToContents(column);
            QVERIFY2(grid.columnWidth(column) <= width, qPrintable(grid.item(0, column)->text()));
        }

        TFormAbout about(QStringLiteral("Veltano Ombrizo"));
        // The labels stay clear of the disclaimer's frame on the right, and the disclaimer
        // inside its frame.
        const int right = about.findChild<QWidget*>("FrameDisclaimer")->geometry().right();
        for (QLabel* label :
             QList<QLabel*>{about.LabelVersioneProgramma, about.LabelHomePage1, about.LabelEmail}) {
            QVERIFY2(label->geometry().right() < right, qPrintable(label->text()));
        }
        QLabel& disclaimer = *about.LabelDisclaimer;
        QVERIFY2(disclaimer.heightForWidth(disclaimer.width()) <= disclaimer.height(),
                 qPrintable(disclaimer.text()));
        const QToolButton& ok = *about.BtnChiudi;
        QVERIFY2(ok.sizeHint().width() <= ok.width(), qPrintable(ok.text()));
    }
};

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
