#include "support/GameFixture.h"

#include "table/TImageZund.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

namespace vo {

GameFixture::GameFixture(const QString& startDir, std::optional<std::uint32_t> firstDeal,
                         const QString& keptGameFolder) {
    // The game's settings are read and written in a folder of the tests, never the player's.
    QStandardPaths::setTestModeEnabled(true);
    previousSleeper_ = Pump::setSleeper([this](int ms) {
        ++pauses;
        if (onPause) onPause(ms);
    });
    previousClock_ = Clock::setSource([] { return fixedNow(); });
    form_ = std::make_unique<TForm1>(
        StartFolder(QFile::encodeName(startDir.isEmpty() ? ownStartDir_.path() : startDir)),
        firstDeal, QFile::encodeName(keptGameFolder));
    QObject::connect(&form_->model(), &GameModel::tableCleared, [this] { ++tablesCleared; });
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
}

void GameFixture::deal() { form_->Nuovapartita1Click(); }

std::vector<TImageZund*> GameFixture::cards() const {
    std::vector<TImageZund*> found;
    for (int id = 0; id < CardCount; ++id) {
        if (TImageZund* card = form_->table().FindCardSprite(id)) found.push_back(card);
    }
    return found;
}

const TableCard& GameFixture::cardOf(const TImageZund* sprite) {
    return form_->model().card(sprite->CardId);
}

}  // namespace vo
