/*
 * Turns mouse, keyboard and screen-reader presses into the one clicked signal. A left press sets a
 * flag that the matching release tests and clears, while keys and the accessible action emit at
 * once. The first label built registers the factory through which Qt obtains the accessible link.
 */
#include "platform/ClickLabel.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace vo {

namespace {

// The link as a screen reader sees it: its text (or its accessible name) and a press action.
class AccessibleLink : public QAccessibleWidget {
public:
    explicit AccessibleLink(ClickLabel* label) : QAccessibleWidget(label, QAccessible::Link) {
        addControllingSignal(QStringLiteral("clicked()"));
    }

    QString text(QAccessible::Text kind) const override {
        const QString own = QAccessibleWidget::text(kind);
        // Only an empty name falls back to the label's text; a name set on the widget wins.
        if (kind != QAccessible::Name || !own.isEmpty()) return own;
        return static_cast<const ClickLabel*>(widget())->text();
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction()) emit static_cast<ClickLabel*>(widget())->clicked();
    }
};

QAccessibleInterface* linkFactory(const QString& className, QObject* object) {
    // Qt asks factories by class name, so this test is what makes the cast below valid; null lets
    // Qt look further.
    if (className != QLatin1String("vo::ClickLabel") || !object || !object->isWidgetType())
        return nullptr;
    return new AccessibleLink(static_cast<ClickLabel*>(object));
}

}  // namespace

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {
    // The static's initialiser runs once, so later labels do not register the factory again.
    static const bool installed = (QAccessible::installFactory(linkFactory), true);
    (void)installed;
    // Tab reaches it; a click leaves the focus where it was, so the mouse changes no look.
    setFocusPolicy(Qt::TabFocus);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Worked out before the flag is cleared. A release outside the label still arrives here,
    // because Qt sends it to the widget that was pressed, hence the test of the position.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    // Emitted last, when the flag is reset and the base class has finished with the event.
    if (click) emit clicked();
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
        !event->isAutoRepeat()) {
        // A held key emits once, as its repeats go to the base class instead.
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(backgroundRole());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

}  // namespace vo
