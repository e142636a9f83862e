// The About dialog: its texts, places and drawing order, the version it reads from the
// running program, Esc from any control, and the three links, recorded instead of opened.

#include "about/MakerLinks.h"
#include "about/TFormAbout.h"
#include "look/Artwork.h"
#include "platform/ClickLabel.h"
#include "platform/DesktopOpener.h"
#include "platform/Shapes.h"
#include "support/GameFixture.h"
#include "support/ModalAnswerer.h"
#include "support/NamedChild.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QToolButton>

using namespace vo;

namespace {

// A shown About dialog whose links are recorded rather than opened.
class AboutFixture {
public:
    // Keeps the opener it replaces for the destructor to put back. The recorder captures `this`,
    // so the fixture has to stay where it was built until then.
    AboutFixture() {
        previousOpener_ = DesktopOpener::setOpener([this](const QUrl& url) { opened << url; });
        dialog.show();
        // The focus tests need an active window. The result of the wait is dropped, so a window
        // that never became active shows up later as a failed focus check.
        dialog.activateWindow();
        (void)QTest::qWaitForWindowActive(&dialog);
    }
    // Runs before the members are destroyed, so the recorder is out of place by the time `opened`
    // goes.
    ~AboutFixture() { DesktopOpener::setOpener(previousOpener_); }

    // Finds a child by object name and type together; the result is null when no child fits both.
    template <typename Widget = QWidget>
    Widget* part(const char* name) {
        return dialog.findChild<Widget*>(QLatin1String(name));
    }

    // Built before the constructor's body runs, so the recorder is not yet in place while the
    // dialog is being constructed.
    TFormAbout dialog{QStringLiteral("Veltano Ombrizo")};
    // In the order the links were opened, one entry per opening, so the size also shows a link
    // that fired twice.
    QList<QUrl> opened;

private:
    DesktopOpener::Opener previousOpener_;
};

// Paints the widget with its children into an image. The point counts image pixels, which match
// the widget's coordinates at a device pixel ratio of 1.
QColor pixelAt(QWidget& widget, QPoint point) { return widget.grab().toImage().pixelColor(point); }

// These two are built during static initialisation, before main creates the application, so the
// functions called here cannot count on one.
const QString HomePage = HomePageAddress();
const QString Mail =
    QStringLiteral("mailto:") + MailAddress() + "?subject=Email inviata da Veltano Ombrizo&Body=";

}  // namespace

// Tests that need the dialog build their own fixture, so focus, visibility and recorded links do
// not carry over from one test or row to the next. A slot with _data at the end of its name
// supplies the rows for the slot without it.
class AboutTest : public QObject {
    Q_OBJECT

private slots:
    void form() {
        AboutFixture about;
        QCOMPARE(about.dialog.windowTitle(), QStringLiteral("About"));
        QCOMPARE(about.dialog.size(), QSize(282, 242));
        // Equal limits keep the user from resizing the dialog.
        QCOMPARE(about.dialog.minimumSize(), about.dialog.maximumSize());
        const Qt::WindowFlags flags = about.dialog.windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QCOMPARE(about.dialog.font().pixelSize(), 11);
        const QPoint screenCentre = about.dialog.screen()->availableGeometry().center();
        // Centred before it is shown, when the frame's width is not yet known.
        QVERIFY((about.dialog.frameGeometry().center() - screenCentre).manhattanLength() <= 10);
        // Bare background right of the version, and the frames around the pictures and text.
        QCOMPARE(pixelAt(about.dialog, {240, 40}), QColor(255, 232, 169));
        // The first corner of the product's frame, then the last pixel of the logo's: 5 + 40 - 1 =
        // 44 and 60 + 40 - 1 = 99.
        QCOMPARE(pixelAt(about.dialog, {5, 10}), QColor(Qt::black));
        QCOMPARE(pixelAt(about.dialog, {44, 99}), QColor(Qt::black));
        // Opposite corners of the disclaimer's frame, which is 271 x 100 from (5, 109): 5 + 271 -
        // 1 = 275 and 109 + 100 - 1 = 208.
        QCOMPARE(pixelAt(about.dialog, {5, 109}), QColor(255, 165, 0));
        QCOMPARE(pixelAt(about.dialog, {275, 208}), QColor(255, 165, 0));
        // One pixel in from the corner is already white, so the frame's line is one pixel thick.
        QCOMPARE(pixelAt(about.dialog, {6, 110}), QColor(Qt::white));
        QCOMPARE(pixelAt(about.dialog, {270, 203}), QColor(Qt::white));  // the disclaimer's own
    }

    // Every component at its place, with its text, and sized so that its text shows whole:
    // labels are at least the size the layout gives them and grow when the font is wider.
    void components_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fixedSize");
        // The name serves twice, as the row's tag and as the object name to look up. Where
        // fixedSize is false the rectangle's size is a lower limit.
        const auto row = [](const char* name, QRect place, const char* text, bool fixedSize) {
            QTest::newRow(name) << name << place << text << fixedSize;
        };
        row("LabelHomepage2", {49, 73, 56, 13}, "Home Page", false);
        row("FrameDisclaimer", {5, 109, 271, 100}, "", true);
        row("FrameProduct", {5, 10, 40, 40}, "", true);
        row("LabelVersioneProgramma", {49, 23, 98, 13}, "Version 0.4.0.5 - 2007", false);
        row("BtnChiudi", {221, 213, 55, 25}, "Ok", true);
        row("ImageProduct", {9, 14, 32, 32}, "", true);
        row("FrameLogo", {5, 60, 40, 40}, "", true);
        row("ImageLogo", {8, 63, 34, 34}, "", true);
        row("LabelDisclaimer", {8, 112, 265, 94}, "", true);
        row("LabelKelbo", {49, 60, 35, 13}, "Kelbo", false);
        row("LabelNomeProgramma", {49, 10, 90, 13}, "Veltano Ombrizo", false);
        row("LabelHomePage1", {49, 36, 56, 13}, "Home Page", false);
    }
    void components() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        QFETCH(bool, fixedSize);
        AboutFixture about;
        QWidget* part = about.dialog.findChild<QWidget*>(name);
        QVERIFY(part);
        QCOMPARE(part->pos(), place.topLeft());
        // A row with an empty text leaves a label's text unchecked here.
        if (auto* label = qobject_cast<QLabel*>(part); label && !text.isEmpty()) {
            QCOMPARE(label->text(), text);
        }
        if (auto* button = qobject_cast<QToolButton*>(part)) QCOMPARE(button->text(), text);
        if (fixedSize) {
            QCOMPARE(part->size(), place.size());
        } else {
            QVERIFY(part->width() >= place.width() && part->height() >= place.height());
            QVERIFY(part->width() >= part->sizeHint().width());
            QVERIFY(part->height() >= part->sizeHint().height());
        }
    }

    // The link row: "Home Page", "-", "E-mail" at their places, or moved right just enough
    // that our wider font never runs one into the next.
    void linkRowKeepsItsGaps() {
        AboutFixture about;
        auto* homePage = about.part("LabelHomepage2");
        auto* dash = about.part<QLabel>("LabelLinkSeparator");
        auto* mail = about.part<QLabel>("LabelEmail");
        QCOMPARE(dash->text(), QStringLiteral("-"));
        QCOMPARE(mail->text(), QStringLiteral("E-mail"));
        QCOMPARE(dash->y(), 73);
        QCOMPARE(mail->y(), 73);
        // right() is the last pixel inside, so + 5 leaves four clear pixels. A link 56 wide at x
        // 49 ends at 104, and 104 + 5 = 109 is the layout's own place; one pixel wider moves the
        // dash to 110.
        QCOMPARE(dash->x(), std::max(109, homePage->geometry().right() + 5));
        // Measured from where the dash really is, so a shift of the dash carries on to this link.
        // A dash that ends at 111 or before leaves it at 116.
        QCOMPARE(mail->x(), std::max(116, dash->geometry().right() + 5));
        QVERIFY(mail->width() >= mail->sizeHint().width());
        // The shifts to the right must not push the last link over the dialog's edge.
        QVERIFY(mail->geometry().right() < about.dialog.width());
    }

    // Siblings later in children() are painted over earlier ones, so each frame has to come before
    // the picture or text that lies on it. Raising or lowering a widget changes this order.
    void drawingOrder() {
        AboutFixture about;
        QStringList order;
        for (QObject* child : about.dialog.children())
            if (child->isWidgetType()) order << child->objectName();
        // The match is exact, so an extra child widget fails here too, even one without a name.
        QCOMPARE(order,
                 (QStringList{"LabelEmail", "LabelHomepage2", "FrameDisclaimer", "FrameProduct",
                              "LabelVersioneProgramma", "BtnChiudi", "ImageProduct", "FrameLogo",
                              "ImageLogo", "LabelDisclaimer", "LabelKelbo", "LabelNomeProgramma",
                              "LabelLinkSeparator", "LabelHomePage1"}));
    }

    void lettering_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("link");  // underlined, with a hand cursor
        QTest::newRow("LabelNomeProgramma") << "LabelNomeProgramma" << true << false;
        QTest::newRow("LabelKelbo") << "LabelKelbo" << true << false;
        QTest::newRow("LabelVersioneProgramma") << "LabelVersioneProgramma" << false << false;
        QTest::newRow("LabelLinkSeparator") << "LabelLinkSeparator" << false << false;
        QTest::newRow("LabelDisclaimer") << "LabelDisclaimer" << false << false;
        QTest::newRow("LabelHomePage1") << "LabelHomePage1" << false << true;
        QTest::newRow("LabelHomepage2") << "LabelHomepage2" << false << true;
        QTest::newRow("LabelEmail") << "LabelEmail" << false << true;
    }
    void lettering() {
        QFETCH(QString, name);
        QFETCH(bool, bold);
        QFETCH(bool, link);
        AboutFixture about;
        auto* label = about.dialog.findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->font().bold(), bold);
        // The underline and the hand cursor both follow `link`: a label with just one of them
        // fails.
        QCOMPARE(label->font().underline(), link);
        QCOMPARE(label->font().pixelSize(), 11);
        QCOMPARE(label->cursor().shape(), link ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

    void pictures() {
        AboutFixture about;
        auto* logo = about.part<QLabel>("ImageLogo");
        QCOMPARE(logo->cursor().shape(), Qt::PointingHandCursor);
        // The 50 x 51 logo is stretched into its 34 x 34 place.
        QVERIFY(logo->hasScaledContents());
        const QImage picture(makerLogoPath());
        QCOMPARE(picture.size(), QSize(50, 51));
        const QImage shown = logo->grab().toImage();
        QCOMPARE(shown.size(), QSize(34, 34));
        // The expected picture is scaled the same way as the label's. 50 x 51 is not square, so
        // the aspect ratio has to be ignored to fill 34 x 34.
        const QImage stretched =
            picture.scaled(34, 34, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Three spots stand for the whole picture. The label's own scaling may differ slightly, so
        // the channel differences may add up to 23: 8 + 8 + 7 passes, 8 + 8 + 8 fails.
        for (QPoint at : {QPoint(17, 17), QPoint(5, 5), QPoint(28, 20)}) {
            const QColor a = shown.pixelColor(at), b = stretched.pixelColor(at);
            QVERIFY(std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                        std::abs(a.blue() - b.blue()) <
                    24);
        }
        // The product's picture is shown at its own size, on the white of its frame.
        const QImage product(productPicturePath());
        QCOMPARE(product.size(), QSize(32, 32));
        QCOMPARE(about.part<QLabel>("ImageProduct")->pixmap().size(), product.size());
    }

    void disclaimer() {
        AboutFixture about;
        auto* label = about.part<QLabel>("LabelDisclaimer");
        // Paragraphs are parted by single newlines; a newline at the end would count as a fourth,
        // empty one.
        const QStringList paragraphs = label->text().split('\n');
        QCOMPARE(paragraphs.size(), 3);
        QVERIFY(paragraphs[0].contains("freeware"));
        QVERIFY(paragraphs[1].contains("guarantee"));
        QVERIFY(paragraphs[1].contains("own risk"));
        QVERIFY(paragraphs[1].contains("no responsibility"));
        QVERIFY(paragraphs[2].contains("redistribute"));
        // Wrapping is what makes the text's height depend on the label's width, which the last
        // check measures.
        QVERIFY(label->wordWrap());
        // The palette's Window colour is painted only when the background is filled, so this check
        // and the next belong together.
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::white));
        // The whole text shows inside its frame.
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                 qPrintable(QString::number(label->heightForWidth(label->width()))));
    }

    void versionCaption_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("caption");
        QTest::newRow("the game's") << "0.4.0.5"
                                    << "Version 0.4.0.5 - 2007";
        QTest::newRow("none") << ""
                              << "Version  - 2007";
    }
    void versionCaption() {
        QFETCH(QString, version);
        QFETCH(QString, caption);
        QCOMPARE(VersionCaption(version), caption);
    }

    // The version label sizes itself to its text.
    void versionLabelFitsItsText() {
        AboutFixture about;
        auto* label = about.part<QLabel>("LabelVersioneProgramma");
        // Exact, where components() accepts any size from the hint upwards: no text is cut and no
        // spare room is kept.
        QCOMPARE(label->size(), label->sizeHint());
    }

    void escapeClosesFromAnyControl_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("the dialog") << "";
        QTest::newRow("the Ok button") << "BtnChiudi";
        QTest::newRow("a link") << "LabelEmail";
        QTest::newRow("the logo") << "ImageLogo";
    }
    void escapeClosesFromAnyControl() {
        QFETCH(QString, focus);
        AboutFixture about;
        // findChild looks only below the dialog, so the dialog itself needs a branch of its own.
        QWidget* target = focus.isEmpty() ? &about.dialog : about.dialog.findChild<QWidget*>(focus);
        target->setFocus();
        // Makes sure the control really took the focus, or the row would not test what its name
        // says.
        QCOMPARE(QApplication::focusWidget(), target);
        // An ordinary key goes first and must change nothing, so it is Esc that closes the dialog
        // and not just any key.
        QTest::keyClick(target, Qt::Key_A);
        QVERIFY(about.dialog.isVisible());
        QCOMPARE(about.opened, QList<QUrl>());
        QTest::keyClick(target, Qt::Key_Escape);
        QVERIFY(!about.dialog.isVisible());
        QVERIFY(about.opened.isEmpty());
    }

    void okCloses() {
        AboutFixture about;
        QTest::mouseClick(about.part("BtnChiudi"), Qt::LeftButton);
        QVERIFY(!about.dialog.isVisible());
    }

    void links_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::newRow("first Home Page") << "LabelHomePage1" << HomePage;
        QTest::newRow("second Home Page") << "LabelHomepage2" << HomePage;
        QTest::newRow("the logo") << "ImageLogo" << HomePage;
        QTest::newRow("E-mail") << "LabelEmail" << Mail;
    }
    void links() {
        QFETCH(QString, name);
        QFETCH(QString, address);
        GameFixture game;  // sets the application title that the mail subject carries
        AboutFixture about;
        QWidget* link = about.dialog.findChild<QWidget*>(name);
        QTest::mouseClick(link, Qt::LeftButton);
        // A mismatch leaves the test at once, so opened[0] below exists.
        QCOMPARE(about.opened.size(), 1);
        // The address as built, blanks and all; the opener may encode it for the desktop.
        QCOMPARE(about.opened[0].toString(), address);
        QVERIFY(about.opened[0].isValid());
        QVERIFY(about.dialog.isVisible());  // a link leaves the dialog open
    }

    void onlyALeftClickInsideOpens() {
        AboutFixture about;
        QWidget* link = about.part("LabelHomePage1");
        QTest::mouseClick(link, Qt::RightButton);
        // The button goes down on the link and comes up 5 pixels beyond its right edge. The
        // release is still sent to the link, as it would be to a widget that holds the mouse since
        // the press, and must not count as a click.
        QTest::mousePress(link, Qt::LeftButton);
        QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(link->width() + 5, 5));
        QVERIFY(about.opened.isEmpty());
    }

    // Tab walks the links from the top down and on to Ok, where the dialog starts.
    void tabReachesEveryControl() {
        AboutFixture about;
        // Ok has the focus at the start, so the first Tab wraps round to the top of the chain.
        QCOMPARE(QApplication::focusWidget(), about.part("BtnChiudi"));
        for (const char* name :
             {"LabelHomePage1", "ImageLogo", "LabelHomepage2", "LabelEmail", "BtnChiudi"}) {
            // Sent to whichever control has the focus now, so each step goes on from where the
            // last one ended. This order is separate from the one drawingOrder() checks.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(name));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), about.part("LabelEmail"));
    }

    void linksFromTheKeyboard_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("address");
        // Qt has two codes for the key: Key_Return on the main block and Key_Enter on the keypad.
        // The links have to answer both, as well as Space.
        QTest::newRow("first Home Page, Space")
            << "LabelHomePage1" << int(Qt::Key_Space) << HomePage;
        QTest::newRow("the logo, Return") << "ImageLogo" << int(Qt::Key_Return) << HomePage;
        QTest::newRow("second Home Page, Enter")
            << "LabelHomepage2" << int(Qt::Key_Enter) << HomePage;
        QTest::newRow("E-mail, Space") << "LabelEmail" << int(Qt::Key_Space) << Mail;
    }
    void linksFromTheKeyboard() {
        QFETCH(QString, name);
        QFETCH(int, key);
        QFETCH(QString, address);
        GameFixture game;
        AboutFixture about;
        QWidget* link = about.dialog.findChild<QWidget*>(name);
        // Taken while the focus is still on Ok, as the picture of the link without its mark.
        const QImage resting = link->grab().toImage();
        // Walks there with Tab instead of setFocus(), so the focus arrives as it does from the
        // keyboard. The loop ends only at the link, so each row must name a control that Tab
        // reaches.
        while (QApplication::focusWidget() != link)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(link, Qt::Key_A);  // other keys open nothing
        QVERIFY(about.opened.isEmpty());
        QTest::keyClick(link, Qt::Key(key));
        // Comparing the whole list also shows that one key press opened the link just once.
        QCOMPARE(about.opened, QList<QUrl>{QUrl(address)});
        QVERIFY(about.dialog.isVisible());
        // Only the keyboard focus marks a link; without it the link looks as it did.
        QVERIFY(link->grab().toImage() != resting);
        // Takes the focus off the link, whose picture must then equal the first one pixel for
        // pixel.
        about.part("BtnChiudi")->setFocus();
        QCOMPARE(link->grab().toImage(), resting);
        // A click opens the link and leaves the focus where it was.
        QTest::mouseClick(link, Qt::LeftButton);
        // One opening from the key and one from the click.
        QCOMPARE(about.opened.size(), 2);
        QCOMPARE(QApplication::focusWidget(), about.part("BtnChiudi"));
    }

    void okFromTheKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    void okFromTheKeyboard() {
        QFETCH(int, key);
        AboutFixture about;
        // Sent to the button itself, so this covers the button's own keys; that Ok has the focus
        // at the start is checked in tabReachesEveryControl().
        QTest::keyClick(about.part("BtnChiudi"), Qt::Key(key));
        QVERIFY(!about.dialog.isVisible());
    }

    // Return on a link opens it and leaves the dialog open.
    void returnOnALinkIsNoOk() {
        AboutFixture about;
        // A key event that a widget leaves unaccepted passes on to its parent, here towards the
        // dialog, so the link has to take Return for itself.
        QTest::keyClick(about.part("LabelHomePage1"), Qt::Key_Return);
        QVERIFY(about.dialog.isVisible());
        QCOMPARE(about.opened, QList<QUrl>{QUrl(HomePage)});
    }

    // The two "Home Page" links bear one name: a listener tells them apart by the description.
    void homePageLinksAreToldApart() {
        AboutFixture about;
        QStringList descriptions;
        for (const char* name : {"LabelHomePage1", "LabelHomepage2"})
            descriptions << QAccessible::queryAccessibleInterface(about.part(name))
                                ->text(QAccessible::Description);
        // Prints both descriptions when they turn out to be the same.
        QVERIFY2(descriptions[0] != descriptions[1], qPrintable(descriptions.join(" | ")));
    }

    // A screen reader reads the links as links it can press, the logo by what it does.
    void accessibleLinks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accessibleName");
        QTest::addColumn<QString>("address");
        QTest::newRow("first Home Page") << "LabelHomePage1"
                                         << "Home Page" << HomePage;
        QTest::newRow("the logo") << "ImageLogo"
                                  << "Kelbo logo: Home Page" << HomePage;
        QTest::newRow("second Home Page") << "LabelHomepage2"
                                          << "Home Page" << HomePage;
        QTest::newRow("E-mail") << "LabelEmail"
                                << "E-mail" << Mail;
    }
    void accessibleLinks() {
        QFETCH(QString, name);
        QFETCH(QString, accessibleName);
        QFETCH(QString, address);
        // Needed for the E-mail row, as in links(): the expected subject carries the application
        // title.
        GameFixture game;
        AboutFixture about;
        QAccessibleInterface* link =
            QAccessible::queryAccessibleInterface(about.dialog.findChild<QWidget*>(name));
        QVERIFY(link);
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Name), accessibleName);
        QVERIFY(!link->text(QAccessible::Description).isEmpty());
        QVERIFY(link->state().focusable);
        QVERIFY(link->actionInterface());
        // Press must be the only action. Qt's own interface for a focusable widget also offers one
        // that sets the focus, which would fail here.
        QCOMPARE(link->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
        // Opens the link as assistive software would, with no mouse or key event involved.
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(about.opened, QList<QUrl>{QUrl(address)});
    }

    void mailLink() {
        // The name is passed in directly, so no application title has to be set first, unlike in
        // links().
        QCOMPARE(MailLink("Veltano Ombrizo"), Mail);
        QCOMPARE(MailLink(""), "mailto:" + MailAddress() + "?subject=Email inviata da &Body=");
        QVERIFY(MailAddress().endsWith("@example.org"));
        QCOMPARE(QUrl(HomePageAddress()).host(), QStringLiteral("www.example.org"));
    }

    // "About" on the main window: a modal dialog over the unchanged table, freed on close.
    void aboutCommand() {
        GameFixture game;
        game.deal();
        // Read before the dialog opens, to be compared once it has closed.
        const QString placed = game.form().statusText(TForm1::PlacedPanel);
        // Filled in by the callback and checked after trigger(): a failing QVERIFY inside the
        // lambda would return from the lambda only, and the test would go on.
        bool shown = false, modal = false, closedByEsc = false;
        QString version;
        // Has to exist before trigger() opens the dialog, since it answers while the dialog is up.
        ModalAnswerer answerer([&](QWidget* window) {
            TFormAbout* about = game.form().aboutDialog();
            shown = about && window == about && about->isVisible();
            // Any other window is closed straight away so that it does not stay open and hold up
            // the test, which then fails on `shown`.
            if (!shown) {
                window->close();
                return;
            }
            modal = about->isModal() && about->parentWidget() == &game.form();
            version = about->LabelVersioneProgramma->text();
            QTest::keyClick(about, Qt::Key_Escape);
            // `window` and `about` are the same object here, as `shown` has established.
            closedByEsc = !window->isVisible();
        });
        namedChild<QAction>(game.form(), "About1").trigger();
        QVERIFY(shown);
        QVERIFY(modal);
        QCOMPARE(version, QStringLiteral("Version 0.4.0.5 - 2007"));
        QVERIFY(closedByEsc);
        // Two checks, because the form's pointer could be cleared while a hidden dialog lived on
        // among its children.
        QCOMPARE(game.form().aboutDialog(), nullptr);
        QVERIFY(game.form().findChildren<TFormAbout*>().isEmpty());
        // Esc went to the dialog, not to the main window's "Close".
        QVERIFY(game.form().isVisible());
        // The table dealt before the dialog opened must still have all its cards and the same
        // count of placed ones.
        QCOMPARE(game.cards().size(), size_t(CardCount));
        QCOMPARE(game.form().statusText(TForm1::PlacedPanel), placed);
    }
};

// Supplies main with a QApplication and runs the private slots as tests. The class with Q_OBJECT
// stands in a .cpp file, so its moc output has to be included below.
QTEST_MAIN(AboutTest)
#include "tst_about.moc"
