/*
 * Builds the About dialog from widgets at fixed pixel positions, connects its links and button to
 * their handlers, and fills in the version once the widgets exist. Clicks on the logo and on both
 * home page labels end in LabelHomePage1Click, while the mail label has a handler of its own. Keys
 * pass through keyPressEvent, and Esc closes the dialog by the same method as the Ok button. The
 * order of creation in the constructor is also the stacking order, so moving a block there can
 * hide a widget behind a frame. The dialog is the widgets' parent and deletes them.
 */
#include "about/TFormAbout.h"

#include "about/MakerLinks.h"
#include "look/Artwork.h"
#include "look/TableLook.h"
#include "platform/ClickLabel.h"
#include "platform/DesktopOpener.h"
#include "platform/Forms.h"
#include "platform/PictureList.h"
#include "platform/Shapes.h"
#include "storage/FileVersionText.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QUrl>

#include <algorithm>

namespace vo {

namespace {

// The positions in the constructor are laid out for this size: the disclaimer's frame and the Ok
// button both end at x = 276 (5 + 271 and 221 + 55), which leaves 6 pixels on the right.
constexpr QSize ClientSize(282, 242);

// The macro only marks the text for translation under the given context; the lookup happens at
// tr(Disclaimer) in the constructor, so the context has to stay the class's qualified name.
const char* const Disclaimer = QT_TRANSLATE_NOOP(
    "vo::TFormAbout",
    "This program is freeware.\n"
    "It comes without any guarantee of suitability or fitness for a particular use, may "
    "contain errors and is used at your own risk: its maker takes no responsibility for "
    "damage caused through its use.\n"
    "You may redistribute it freely.");

enum class Style { Plain, Bold, Link };

// Makes a plain or a clickable label alike. `geometry` gives the position and the least size: with
// a size hint of 70 x 15, a 56 x 13 label becomes 70 x 15, and a smaller hint leaves it as it is.
template <typename Label>
Label* addLabel(QWidget* parent, const char* name, const QString& text, QRect geometry,
                Style style) {
    auto* label = new Label(parent);
    label->setObjectName(QLatin1String(name));
    label->setText(text);
    QFont font = parent->font();
    font.setBold(style == Style::Bold);
    font.setUnderline(style == Style::Link);
    // Set before the size hint is asked for below, since bold text is wider.
    label->setFont(font);
    if (style == Style::Link) label->setCursor(Qt::PointingHandCursor);
    // The sizes fit an 8-point font; a wider font grows the label to its text.
    label->setGeometry(QRect(geometry.topLeft(), geometry.size().expandedTo(label->sizeHint())));
    return label;
}

// Moves `next` right where needed so that it starts at least a small gap after `previous`:
// a font wider than the layout's grows the labels, and a row of labels keeps its gaps.
void keepGapAfter(const QWidget& previous, QWidget& next) {
    // QRect::right() is the last pixel inside, hence the 1. A 56 pixel link at x = 49 ends at 104,
    // so the next label may start at 109, where the layout already puts the separator; a 70 pixel
    // link pushes it to 123.
    constexpr int Gap = 4;
    next.move(std::max(next.x(), previous.geometry().right() + 1 + Gap), next.y());
}

ShapeRect* addFrame(QWidget* parent, const char* name, QColor outline, QRect geometry) {
    auto* shape = new ShapeRect(outline, 1, Qt::white, parent);
    shape->setObjectName(QLatin1String(name));
    shape->setGeometry(geometry);
    return shape;
}

}  // namespace

QString VersionCaption(const QString& fileVersion) {
    return TFormAbout::tr("Version %1 - 2007").arg(fileVersion);
}

TFormAbout::TFormAbout(const QString& applicationTitle, QWidget* parent)
    : QDialog(parent), applicationTitle_(applicationTitle) {
    setWindowTitle(tr("About"));
    // CustomizeWindowHint drops the default decorations, so the window gets just those listed;
    // there is no maximize button, in keeping with the fixed size.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // Comes before the labels, because addLabel derives each label's font from the dialog's.
    setFont(formFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, DialogBackground);
    setPalette(colours);
    setAutoFillBackground(true);

    // Created from the bottom up: a later component paints over an earlier one.
    LabelEmail =
        addLabel<ClickLabel>(this, "LabelEmail", tr("E-mail"), QRect(116, 73, 28, 13), Style::Link);
    LabelHomepage2 = addLabel<ClickLabel>(this, "LabelHomepage2", tr("Home Page"),
                                          QRect(49, 73, 56, 13), Style::Link);
    FrameDisclaimer = addFrame(this, "FrameDisclaimer", DisclaimerFrame, QRect(5, 109, 271, 100));
    // Created before ImageProduct, which has to lie on top of it: the 32 pixel picture at (9, 14)
    // leaves 4 pixels of the 40 pixel frame on each side.
    FrameProduct = addFrame(this, "FrameProduct", Qt::black, QRect(5, 10, 40, 40));
    LabelVersioneProgramma = addLabel<QLabel>(this, "LabelVersioneProgramma", QString(),
                                              QRect(49, 23, 98, 13), Style::Plain);

    BtnChiudi = new QToolButton(this);
    BtnChiudi->setObjectName(QStringLiteral("BtnChiudi"));
    BtnChiudi->setText(tr("Ok"));
    BtnChiudi->setGeometry(221, 213, 55, 25);

    ImageProduct = new QLabel(this);
    ImageProduct->setObjectName(QStringLiteral("ImageProduct"));
    // The pictures drawn for the screen's density; an "@2x" file loads with its ratio.
    const int density = PictureList::densityFor(devicePixelRatioF());
    ImageProduct->setPixmap(QPixmap(PictureList::pathAtDensity(productPicturePath(), density)));
    ImageProduct->setGeometry(9, 14, 32, 32);

    FrameLogo = addFrame(this, "FrameLogo", Qt::black, QRect(5, 60, 40, 40));

    ImageLogo = new ClickLabel(this);
    ImageLogo->setObjectName(QStringLiteral("ImageLogo"));
    ImageLogo->setPixmap(QPixmap(PictureList::pathAtDensity(makerLogoPath(), density)));
    // Stretches or shrinks the logo to the label's 34 pixels, whatever the size of its file.
    ImageLogo->setScaledContents(true);
    ImageLogo->setCursor(Qt::PointingHandCursor);
    ImageLogo->setGeometry(8, 63, 34, 34);

    // The disclaimer keeps its size and wraps its words.
    LabelDisclaimer = new QLabel(tr(Disclaimer), this);
    LabelDisclaimer->setObjectName(QStringLiteral("LabelDisclaimer"));
    LabelDisclaimer->setWordWrap(true);
    LabelDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelDisclaimer->setGeometry(8, 112, 265, 94);
    QPalette white = LabelDisclaimer->palette();
    white.setColor(QPalette::Window, Qt::white);
    LabelDisclaimer->setPalette(white);
    // A label doesn't paint its background by itself; without this the white set above would have
    // no effect.
    LabelDisclaimer->setAutoFillBackground(true);

    LabelKelbo = addLabel<QLabel>(this, "LabelKelbo", QStringLiteral("Kelbo"),
                                  QRect(49, 60, 35, 13), Style::Bold);
    LabelNomeProgramma =
        addLabel<QLabel>(this, "LabelNomeProgramma", QStringLiteral("Veltano Ombrizo"),
                         QRect(49, 10, 90, 13), Style::Bold);
    LabelLinkSeparator = addLabel<QLabel>(this, "LabelLinkSeparator", QStringLiteral("-"),
                                          QRect(109, 73, 3, 13), Style::Plain);
    LabelHomePage1 = addLabel<ClickLabel>(this, "LabelHomePage1", tr("Home Page"),
                                          QRect(49, 36, 56, 13), Style::Link);

    // Tab walks the links from the top down and ends on Ok, which keeps the first focus.
    ImageLogo->setAccessibleName(tr("Kelbo logo: Home Page"));
    ImageLogo->setAccessibleDescription(tr("Opens the maker's home page"));
    // The two links of the same name are told apart by where they stand.
    LabelHomePage1->setAccessibleDescription(
        tr("Opens the maker's home page; the link under the version"));
    LabelHomepage2->setAccessibleDescription(
        tr("Opens the maker's home page; the link beside E-mail"));
    LabelEmail->setAccessibleDescription(tr("Writes a mail to the maker"));
    // Each call places one widget after another, so the pairs form a chain: every call starts from
    // the widget the previous one ended on.
    setTabOrder(LabelHomePage1, ImageLogo);
    setTabOrder(ImageLogo, LabelHomepage2);
    setTabOrder(LabelHomepage2, LabelEmail);
    setTabOrder(LabelEmail, BtnChiudi);
    BtnChiudi->setFocus();

    // The separator goes first, since the mail label is then measured against the separator's
    // final place.
    keepGapAfter(*LabelHomepage2, *LabelLinkSeparator);
    keepGapAfter(*LabelLinkSeparator, *LabelEmail);

    connect(BtnChiudi, &QToolButton::clicked, this, &TFormAbout::BtnChiudiClick);
    connect(LabelHomepage2, &ClickLabel::clicked, this, &TFormAbout::LabelHomepage2Click);
    connect(ImageLogo, &ClickLabel::clicked, this, &TFormAbout::LabelHomepage2Click);
    connect(LabelEmail, &ClickLabel::clicked, this, &TFormAbout::LabelEmailClick);
    connect(LabelHomePage1, &ClickLabel::clicked, this, &TFormAbout::LabelHomePage1Click);

    // Fixed before centring, so that the window is centred at its final size.
    setFixedSize(ClientSize);
    centreOnScreen(*this);
    FormCreate();
}

void TFormAbout::FormCreate() {
    LabelVersioneProgramma->setText(
        VersionCaption(GetFileVersionText(QCoreApplication::applicationFilePath())));
    // The label was made with no text, so its size has to be fitted to the caption now.
    LabelVersioneProgramma->adjustSize();
}

void TFormAbout::BtnChiudiClick() { close(); }

// QDialog's own handler is not called, so its treatment of Esc and Return does not apply; what
// these keys do is decided here and in FormKeyDown.
void TFormAbout::keyPressEvent(QKeyEvent* event) {
    // Ok answers Return as well as Space, as a dialog's button does.
    const bool returnKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (returnKey && BtnChiudi->hasFocus()) {
        BtnChiudi->click();
        return;
    }
    FormKeyDown(event->key());
}

void TFormAbout::FormKeyDown(int key) {
    if (key == Qt::Key_Escape) BtnChiudiClick();
}

void TFormAbout::LabelHomepage2Click() { LabelHomePage1Click(); }

// QUrl's default tolerant parsing accepts the blanks that MailLink leaves in the subject.
void TFormAbout::LabelEmailClick() { DesktopOpener::open(QUrl(MailLink(applicationTitle_))); }

void TFormAbout::LabelHomePage1Click() { ShellOpen(HomePageAddress(), QString()); }

}  // namespace vo
