#include "support/TableLayout.h"

#include "app/TForm1.h"
#include "support/GameFixture.h"
#include "table/CardTable.h"
#include "table/TImageZund.h"

#include <QPointer>
#include <QTest>

namespace vo {

void layTable(TForm1& form, const std::vector<LaidCard>& cards) {
    form.model().layTable(tableOf(cards), GameFixture::fixedNow());
}

void layBuiltTable(TForm1& form, int placed) {
    layTable(form, builtTable(placed));
    form.model().UpdateProgress();
}

void dragCard(TImageZund* card, Point topLeft, Qt::MouseButton button) {
    QPointer<TImageZund> alive(card);
    const QPoint grip(28, 51);
    const QPoint start = card->mapToGlobal(grip);
    const QPoint travel(topLeft.x - card->x(), topLeft.y - card->y());
    QTest::mousePress(card, button, Qt::NoModifier, grip);
    constexpr int Steps = 4;
    for (int step = 1; step <= Steps && alive; ++step) {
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

}  // namespace vo
