#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QToolButton;

namespace vo {

class ClickLabel;
class ShapeRect;

// The About dialog: the product's name, picture and version, the maker's name and logo,
// links to the maker's home page and to a new mail message, and the disclaimer. Esc closes
// it whichever control has the focus.
class TFormAbout : public QDialog {
    Q_OBJECT

public:
    // The mail link's subject names the program by `applicationTitle`.
    explicit TFormAbout(const QString& applicationTitle, QWidget* parent = nullptr);

    // The components, from the bottom up.
    QLabel* LabelVersioneProgramma = nullptr;
    QToolButton* BtnChiudi = nullptr;
    QLabel* ImageProduct = nullptr;
    ShapeRect* FrameProduct = nullptr;
    ShapeRect* FrameLogo = nullptr;
    ClickLabel* ImageLogo = nullptr;  // a link to the home page
    QLabel* LabelDisclaimer = nullptr;
    ShapeRect* FrameDisclaimer = nullptr;
    QLabel* LabelKelbo = nullptr;
    QLabel* LabelNomeProgramma = nullptr;
    QLabel* LabelLinkSeparator = nullptr;  // between the home page and the mail links
    ClickLabel* LabelHomepage2 = nullptr;
    ClickLabel* LabelEmail = nullptr;
    ClickLabel* LabelHomePage1 = nullptr;

    void BtnChiudiClick();
    void FormCreate();
    void FormKeyDown(int key);
    void LabelHomepage2Click();
    void LabelEmailClick();
    void LabelHomePage1Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString applicationTitle_;
};

// The version label's text for the program's file version text ("0.4.0.5", or empty when
// the program carries none).
QString VersionCaption(const QString& fileVersion);

}  // namespace vo
