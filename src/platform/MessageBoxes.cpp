#include "platform/MessageBoxes.h"

#include "platform/Forms.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

namespace vo {

namespace {

// Qt puts a box of no parent a little above the screen's centre: it is centred as soon as its
// modal loop runs, once it has taken its final size.
int execCentred(QMessageBox& box) {
    QTimer::singleShot(0, &box, [&box] { centreOnScreen(box); });
    return box.exec();
}

}  // namespace

void showErrorBox(const QString& caption, const QString& message) {
    QString text = message;
    if (!text.isEmpty() && text.back() > QLatin1Char('.')) text += QLatin1Char('.');
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    execCentred(box);
}

void showInformationBox(const QString& caption, const QString& message) {
    QMessageBox box(QMessageBox::Information, caption, message, QMessageBox::Ok);
    execCentred(box);
}

bool askConfirmation(const QString& text) {
    QMessageBox box(QMessageBox::Question,
                    QCoreApplication::translate("MessageBoxes", "Confirm", "caption of a question"),
                    text, QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return execCentred(box) == QMessageBox::Yes;
}

}  // namespace vo
