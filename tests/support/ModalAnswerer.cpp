/*
 * A 5 ms timer looks for a modal window not yet answered and passes it to the callback;
 * MessageBoxAnswerer supplies one that records the window, then dismisses it.
 */
#include "support/ModalAnswerer.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace vo {

ModalAnswerer::ModalAnswerer(std::function<void(QWidget*)> respond) : respond_(std::move(respond)) {
    connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::poll);
    timer_.start(5);
}

void ModalAnswerer::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == last_ || !modal->isVisible()) return;
    // Remembered before responding, so a poll from a nested event loop does not answer the same
    // window twice. The QPointer clears itself when the window is destroyed.
    last_ = modal;
    ++answered;
    respond_(modal);
}

MessageBoxAnswerer::MessageBoxAnswerer(Qt::Key key)
    : ModalAnswerer([this, key](QWidget* window) {
          // The details are read before the key press, which may close the box.
          SeenBox seen;
          seen.caption = window->windowTitle();
          seen.offCentre = window->frameGeometry().center() -
                           window->screen()->availableGeometry().center();
          if (auto* box = qobject_cast<QMessageBox*>(window)) {
              seen.text = box->text();
              seen.icon = box->icon();
              seen.buttons = box->standardButtons();
              seen.defaultButton = box->standardButton(box->defaultButton());
              seen.escapeButton = box->standardButton(box->escapeButton());
              QTest::keyClick(box, key);
          } else {
              window->close();
          }
          boxes.append(seen);
      }) {}

}  // namespace vo
