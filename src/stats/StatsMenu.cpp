/*
 * Shows the statistics dialog modally and asks before passing a reset on to Statistics.
 */
#include "stats/StatsMenu.h"

#include "platform/MessageBoxes.h"
#include "stats/TFormStatistiche.h"
#include "storage/Statistics.h"

#include <QCoreApplication>

namespace vo {

StatsMenu::StatsMenu(Statistics& statistics, QWidget& owner)
    : statistics_(statistics), owner_(owner) {}

void StatsMenu::ShowStatistics() {
    TFormStatistiche dialog(statistics_.StatsRecord, &owner_);
    // The dialog lives on the stack; the QPointer becomes null by itself when it is destroyed.
    FormStatistiche = &dialog;
    dialog.exec();
}

void StatsMenu::ResetStats() {
    if (askConfirmation(QCoreApplication::translate("StatsMenu", "Reset statistics?")))
        statistics_.ResetStats();
}

}  // namespace vo
