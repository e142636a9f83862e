// The "Statistics" menu of the main window.

#include "app/TForm1.h"
#include "stats/Statistics.h"
#include "stats/TFormStatistiche.h"

void TForm1::Visualizzastatistiche1Click() {
    // A fresh dialog at every opening, filled from the record as it stands now.
    TFormStatistiche dialog(this);
    FormStatistiche = &dialog;
    dialog.exec();
    FormStatistiche = nullptr;
}

void TForm1::Azzerastatistiche1Click() { ResetStats(); }
