/*
 * Polls with a timer owned by the application until a modal window is active, then hands it over
 * once.
 */
#include "support/ModalAnswer.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

void whenModalShows(std::function<void(QWidget* modal)> answer) {
    constexpr int PollMilliseconds = 10;
    constexpr int GiveUpMilliseconds = 5000;
    auto* timer = new QTimer(qApp);
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, waited, answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        *waited += PollMilliseconds;
        // At 10 ms a poll, the 500th reaches the limit and ends the wait.
        if (!modal && *waited < GiveUpMilliseconds) return;
        // Stopped before the answer runs, since an event loop inside it could fire the timer
        // again.
        timer->stop();
        timer->deleteLater();
        if (!modal) return;
        answer(modal);
        if (modal->isVisible()) modal->close();
    });
    timer->start(PollMilliseconds);
}
