/*
 * Builds a small form around one text field and lets OK close it only once the text parses as a
 * deal number. The constructor connects OK to the overridden accept(), which checks the field with
 * parseDealNumber; the number stored there is what number() later returns.
 */
#include "app/DealNumberDialog.h"

#include "app/CommandLine.h"
#include "platform/Forms.h"
#include "platform/MessageBoxes.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vo {

DealNumberDialog::DealNumberDialog(std::optional<std::uint32_t> current, const QString& caption,
                                   QWidget* parent)
    : QDialog(parent), caption_(caption) {
    setWindowTitle(tr("Deal number"));
    setFont(formFont());
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(tr("Deal number (0 to 4294967295):"), this);
    // With no current deal the field starts empty; otherwise its number is selected, so that
    // typing replaces it.
    NumberEdit = new QLineEdit(current ? QString::number(*current) : QString(), this);
    NumberEdit->setObjectName(QStringLiteral("NumberEdit"));
    NumberEdit->selectAll();
    prompt->setBuddy(NumberEdit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &DealNumberDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DealNumberDialog::reject);
    layout->addWidget(prompt);
    layout->addWidget(NumberEdit);
    layout->addWidget(buttons);
    setFixedSize(sizeHint());
}

void DealNumberDialog::accept() {
    // Blanks around the number are dropped first, since parseDealNumber takes digits alone.
    const QString typed = NumberEdit->text().trimmed();
    const std::optional<std::uint32_t> number = parseDealNumber(typed);
    if (!number) {
        const QString range = tr("a whole number from 0 to 4294967295");
        // Both texts go in with one arg() call, so a "%2" typed by the player is shown as it is.
        showErrorBox(caption_, typed.isEmpty()
                                   ? tr("Type a deal number: %1").arg(range)
                                   : tr("'%1' is not a deal number: type %2").arg(typed, range));
        NumberEdit->setFocus();
        NumberEdit->selectAll();
        // QDialog::accept() is not reached, so the dialog stays open for another try.
        return;
    }
    number_ = *number;
    QDialog::accept();
}

}  // namespace vo
