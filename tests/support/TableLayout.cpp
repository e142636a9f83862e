/*
 * Puts a form's model into a chosen state and drives card sprites with mouse events. The mouse
 * helpers press, move and release at one grip point, given in the card's own coordinates.
 */
#include "support/TableLayout.h"

#include "app/TForm1.h"
#include "core/Timings.h"
#include "support/GameFixture.h"
#include "table/CardTable.h"
#include "table/TImageZund.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

namespace vo {

void layTable(TForm1& form, const std::vector<LaidCard>& cards) {
    form.model().layTable(tableOf(cards), GameFixture::fixedNow());
}

void layBuiltTable(TForm1& form, int placed) {
    layTable(form, builtTable(placed));
    // Counts what was just laid, so it has to follow layTable.
    form.model().UpdateProgress();
}

void dragCard(TImageZund* card, Point topLeft, Qt::MouseButton button) {
    // Turns null if handling an event deletes the sprite, which ends the loop and skips the
    // release.
    QPointer<TImageZund> alive(card);
    const QPoint grip(28, 51);
    const QPoint start = card->mapToGlobal(grip);
    const QPoint travel(topLeft.x - card->x(), topLeft.y - card->y());
    QTest::mousePress(card, button, Qt::NoModifier, grip);
    constexpr int Steps = 4;
    for (int step = 1; step <= Steps && alive; ++step) {
        // Measured from the start in global coordinates, because the card may move under the
        // cursor; the last step, travel * 4 / 4, gives the whole distance.
        const QPoint cursor = start + travel * step / Steps;
        QTest::mouseMove(card, card->mapFromGlobal(cursor));
    }
    if (alive)
        QTest::mouseRelease(card, button, Qt::NoModifier, card->mapFromGlobal(start + travel));
}

void clickCard(TImageZund* card, Qt::MouseButton button) {
    const QPoint grip(28, 51);
    QTest::mousePress(card, button, Qt::NoModifier, grip);
    QTest::mouseRelease(card, button, Qt::NoModifier, grip);
}

void doubleClickCard(TImageZund* card, Qt::MouseButton button) {
    const QPoint grip(28, 51);
    clickCard(card, button);
    QTest::mousePress(card, button, Qt::NoModifier, grip);
    QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(grip), QPointF(card->mapToGlobal(grip)),
                       button, button, Qt::NoModifier);
    QApplication::sendEvent(card, &second);
    QTest::mouseRelease(card, button, Qt::NoModifier, grip);
}

bool isLineBeat(int ms) { return ms != SlidePauseMs && ms != DealPauseMs && ms != FramePauseMs; }

}  // namespace vo
