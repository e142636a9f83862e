#include "support/GameFixture.h"

#include "table/TImageZund.h"
#include "util/GameState.h"
#include "util/StartDir.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTest>

GameFixture::GameFixture(const QString& startDir) : previousStartDir_(StartDir) {
    StartDir = QFile::encodeName(startDir.isEmpty() ? ownStartDir_.path() : startDir);
    previousSleeper_ = Pump::setSleeper([this](int ms) {
        ++pauses;
        if (onPause) onPause(ms);
    });
    previousClock_ = Clock::setSource([] { return fixedNow(); });
    Dragging = false;
    form_ = std::make_unique<TForm1>();
    form_->show();
    form_->activateWindow();
    (void)QTest::qWaitForWindowActive(form_.get());
}

GameFixture::~GameFixture() {
    form_.reset();
    // Sprites taken off the table are freed once the event loop gets back to them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Pump::setSleeper(previousSleeper_);
    Clock::setSource(previousClock_);
    StartDir = previousStartDir_;
}

void GameFixture::deal() { form_->Nuovapartita1Click(); }

std::vector<TImageZund*> GameFixture::cards() const {
    std::vector<TImageZund*> found;
    for (int id = 0; id < CardCount; ++id) {
        if (TImageZund* card = form_->FindCardSprite(id)) found.push_back(card);
    }
    return found;
}
