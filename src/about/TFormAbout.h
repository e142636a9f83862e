#pragma once

#include <QDialog>
#include <QString>

class ClickLabel;
class QLabel;
class QToolButton;
class ShapeRect;

// The About dialog: the product's name, picture and version, the maker's name and logo,
// links to the maker's home page and to a new mail message, and the disclaimer. Esc closes
// it whichever control has the focus.
class TFormAbout : public QDialog {
    Q_OBJECT

public:
    explicit TFormAbout(QWidget* parent = nullptr);

    // Components, named as the game's code refers to them.
    QLabel* LabelVersioneProgramma = nullptr;
    QToolButton* BtnChiudi = nullptr;
    QLabel* Image1 = nullptr;  // the product's picture
    ShapeRect* Shape1 = nullptr;
    ShapeRect* Shape2 = nullptr;
    ClickLabel* Image2 = nullptr;  // the maker's logo, a link to the home page
    QLabel* Label2 = nullptr;      // the disclaimer
    ShapeRect* Shape3 = nullptr;
    QLabel* LabelKelbo = nullptr;
    QLabel* LabelNomeProgramma = nullptr;
    QLabel* Label3 = nullptr;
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
};

// The dialog while it is shown by the main window's "About" command; null otherwise.
extern TFormAbout* FormAbout;

// The version label's text for the program's file version text ("0.4.0.5", or empty when
// the program carries none).
QString VersionCaption(const QString& fileVersion);
