// The main window's "About" command.

#include "about/TFormAbout.h"
#include "app/TForm1.h"

void TForm1::About1Click() {
    TFormAbout dialog(this);
    FormAbout = &dialog;
    dialog.exec();
    FormAbout = nullptr;
}
