#include "table/WinningLine.h"

#include "core/GameModel.h"
#include "core/Timings.h"
#include "platform/Pacing.h"
#include "table/CardTable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <algorithm>

namespace vo {

WinningLine::WinningLine(CardTable& table, GameModel& model, Pacing& pacing)
    : QObject(&table), table_(table), model_(model), pacing_(pacing) {}

void WinningLine::play(const std::vector<Move>& moves) {
    if (playing_) return;
    playing_ = true;
    stopped_ = false;
    // Every key and press of the application, menus and shortcuts too, reaches the filter.
    QCoreApplication::instance()->installEventFilter(this);
    PacedRun line = pacing_.tableLoop();
    QElapsedTimer beat;
    beat.start();
    for (const Move& move : moves) {
        const int wait = std::max(0, LineMoveMs - int(beat.restart()));
        if (!line.pause(wait) || stopped_ || !playMove(move) || !line.goesOn()) break;
    }
    QCoreApplication::instance()->removeEventFilter(this);
    playing_ = false;
}

bool WinningLine::playMove(const Move& move) {
    const Place from = model_.placeOf(move.card);
    if (!table_.playGliding(model_.stepOf(move))) return false;
    const std::vector<TableCard> left = model_.cardsOn(from);
    if (left.empty() || !left.back().faceDown || model_.GameWon()) return true;
    return table_.playGliding(turnStep(left.back().cardId));
}

bool WinningLine::eventFilter(QObject* watched, QEvent* event) {
    // The victory that ends the line takes keys and presses as it always does.
    if (model_.GameWon()) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Taken as a plain key, so that no menu command runs.
            event->accept();
            return true;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            stopped_ = true;
            return true;
        default:
            return QObject::eventFilter(watched, event);
    }
}

}  // namespace vo
