/*
 * Presents the card table to assistive technology as a list of places. refresh() builds the name
 * and description of each place, stores them and announces those that differ, and the accessible
 * objects read the stored strings back. The constructor registers one interface per place with Qt
 * and keeps the ids, which place() looks up and the destructor deletes. Signals of the model lead
 * to refresh(); a change of keyboard focus leads to followFocus(), which refreshes first and then
 * announces selection and focus.
 */
#include "table/TableAccessibility.h"

#include "look/TableLook.h"
#include "table/KeyboardPlay.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include <algorithm>

namespace vo {

namespace {

// What the eye sees of a place: its top card, face up or down, or nothing.
QString nameOfPlace(const GameModel& model, Place place, const std::vector<TableCard>& resting) {
    const QString where = placeTitle(place);
    // Returns before back() is called, which needs at least one card.
    if (resting.empty()) return TableAccessibility::tr("%1: empty", "a place").arg(where);
    const TableCard& top = resting.back();
    // A won table is frozen face down in the rules, yet shows every face.
    if (top.faceDown && !model.GameWon())
        return TableAccessibility::tr("%1: face-down card", "a place").arg(where);
    return TableAccessibility::tr("%1: %2", "a place, its top card")
        .arg(where, cardName(top.cardId));
}

// Describes the cards under the top one, which is left out of both counts. Three cards with only
// the lowest face down give beneath 2 and faceDown 1, so the text reads "2 cards beneath: 1 face
// down, 1 face up". The early return for fewer than two cards also keeps end() - 1 valid below.
QString beneathText(const GameModel& model, const std::vector<TableCard>& resting) {
    if (resting.size() < 2)
        return resting.empty() ? QString() : TableAccessibility::tr("no card beneath");
    const int beneath = int(resting.size()) - 1;
    // A won table is frozen face down in the rules, yet shows every face.
    const int faceDown =
        model.GameWon() ? 0
                        : int(std::count_if(resting.begin(), resting.end() - 1,
                                            [](const TableCard& card) { return card.faceDown; }));
    const QString count = beneath == 1 ? TableAccessibility::tr("1 card beneath")
                                       : TableAccessibility::tr("%1 cards beneath").arg(beneath);
    // The cards beneath, one or many, agree with their face in some languages.
    if (faceDown == 0)
        return TableAccessibility::tr("%1, face up", "the cards beneath", beneath).arg(count);
    if (faceDown == beneath)
        return TableAccessibility::tr("%1, face down", "the cards beneath", beneath).arg(count);
    return TableAccessibility::tr("%1: %2 face down, %3 face up", "the cards beneath")
        .arg(count, QString::number(faceDown), QString::number(beneath - faceDown));
}

// One place of the table: a list item with no children, drawn around its top card.
class AccessiblePlace : public QAccessibleInterface {
public:
    // Keeps only a reference and a grid index and asks the table at each call, so it needs no
    // updating but must not be used after the table is gone.
    AccessiblePlace(const TableAccessibility& table, int index) : table_(table), index_(index) {}

    bool isValid() const override { return true; }
    // No QObject stands behind a place, so Qt cannot find its interface through one; it is
    // registered and looked up by id instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table_.panel().window()->windowHandle(); }
    QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        // The query for the panel goes through tableFactory, which makes the AccessibleTable that
        // lists this place.
        return QAccessible::queryAccessibleInterface(&table_.panel());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return table_.placeName(index_);
        if (kind == QAccessible::Description) return table_.placeDescription(index_);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        // Index 7 gives row 1 and column 2, which is the second pile of the second row. The spot
        // is in panel coordinates and is mapped because accessible rectangles are in screen
        // coordinates.
        const Place place = placeInGrid(index_ / GridColumns, index_ % GridColumns);
        const Point spot = spotOf(place);
        return QRect(table_.panel().mapToGlobal(QPoint(spot.x, spot.y)), CardSize);
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        state.focused = table_.placeFocused(index_);
        state.selected = table_.placeSelected(index_);
        state.invisible = !table_.panel().isVisible();
        return state;
    }

private:
    const TableAccessibility& table_;
    int index_;
};

// The panel: a list whose children are the twenty places, and none of the card pictures.
class AccessibleTable : public QAccessibleWidget {
public:
    AccessibleTable(QWidget* panel, const TableAccessibility& table)
        : QAccessibleWidget(panel, QAccessible::List, TableAccessibility::tr("Card table")),
          table_(table) {}

    // Replaces the count of the base class, which goes by child widgets. child() and
    // indexOfChild() have to keep to the same range and grid order.
    int childCount() const override { return PlaceCount; }
    QAccessibleInterface* child(int index) const override {
        // The range is checked first because place() uses at(), which throws on an index outside
        // the array.
        return index >= 0 && index < PlaceCount ? table_.place(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int index = 0; index < PlaceCount; ++index) {
            if (table_.place(index) == child) return index;
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The point is in screen coordinates, as is the rectangle of each place. A point outside
        // all of the places gives null.
        for (int index = 0; index < PlaceCount; ++index) {
            if (table_.place(index)->rect().contains(x, y)) return table_.place(index);
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        for (int index = 0; index < PlaceCount; ++index) {
            if (table_.placeFocused(index)) return table_.place(index);
        }
        return nullptr;
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return TableAccessibility::tr("Card table");
        if (kind == QAccessible::Description) return table_.tableDescription();
        return QAccessibleWidget::text(kind);
    }

private:
    const TableAccessibility& table_;
};

// Qt asks this for objects that need an interface; null leaves the object to other factories. A
// widget counts as the table when a TableAccessibility is its direct child, which the constructor
// brings about by taking the panel as parent. Without the limit to direct children, the widgets
// that contain the panel would match too.
QAccessibleInterface* tableFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    const auto* table =
        object->findChild<TableAccessibility*>(QString(), Qt::FindDirectChildrenOnly);
    return table ? new AccessibleTable(static_cast<QWidget*>(object), *table) : nullptr;
}

}  // namespace

TableAccessibility::TableAccessibility(QWidget& panel, const GameModel& model,
                                       const KeyboardPlay& keyboard)
    : QObject(&panel), panel_(panel), model_(model), keyboard_(keyboard) {
    // The static initialiser runs once per process, so another table does not install the factory
    // again. The comma expression supplies the value, as installFactory() returns none.
    static const bool installed = (QAccessible::installFactory(tableFactory), true);
    (void)installed;
    // Registering hands the interface to Qt, which owns it from then on; the id is the way back to
    // it.
    for (int index = 0; index < PlaceCount; ++index)
        placeIds_[size_t(index)] =
            QAccessible::registerAccessibleInterface(new AccessiblePlace(*this, index));
    // Fills the texts before any signal arrives. It must follow the registration, because its
    // events are sent through place().
    refresh();
    connect(&model_, &GameModel::tableCleared, this, &TableAccessibility::refresh);
    connect(&model_, &GameModel::cardDealt, this, &TableAccessibility::refresh);
    connect(&model_, &GameModel::cardMoved, this, &TableAccessibility::refresh);
    connect(&model_, &GameModel::cardTurned, this, &TableAccessibility::refresh);
    // A release gives the card its new home before it glides; the count follows every one.
    connect(&model_, &GameModel::progressChanged, this, &TableAccessibility::refresh);
    connect(&keyboard_, &KeyboardPlay::focusChanged, this, &TableAccessibility::followFocus);
}

TableAccessibility::~TableAccessibility() {
    // The places hold a reference to this object, so they are deleted before it goes.
    for (unsigned int id : placeIds_) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* TableAccessibility::place(int index) const {
    return QAccessible::accessibleInterface(placeIds_.at(size_t(index)));
}

bool TableAccessibility::placeFocused(int index) const {
    const std::optional<Place> focus = keyboard_.focusedPlace();
    return focus && gridIndexOf(*focus) == index;
}

bool TableAccessibility::placeSelected(int index) const {
    const int held = keyboard_.heldCard();
    // The order of the tests matters: heldCard() is negative when nothing is held, and placeOf()
    // is asked only about a card on the table. The place is the one the model gives the card,
    // which can differ from the focused place.
    return held >= 0 && model_.isOnTable(held) && gridIndexOf(model_.placeOf(held)) == index;
}

void TableAccessibility::refresh() {
    for (int index = 0; index < PlaceCount; ++index) {
        const Place where = placeInGrid(index / GridColumns, index % GridColumns);
        const std::vector<TableCard> resting = model_.cardsOn(where);
        QString name = nameOfPlace(model_, where, resting);
        // This makes a name depend on the keyboard as well as on the model, so a change of focus
        // has to rebuild the names too.
        if (placeFocused(index) && keyboard_.heldCard() >= 0)
            name = tr("%1; holding the %2", "a place, the card held over it")
                       .arg(name, cardName(keyboard_.heldCard()));
        QString description = beneathText(model_, resting);
        // The text is stored before its event goes out, since a listener may ask for it while
        // handling the event. An unchanged text sends nothing, which keeps one move from
        // announcing every place.
        if (name != names_[size_t(index)]) {
            names_[size_t(index)] = std::move(name);
            QAccessibleEvent changed(place(index), QAccessible::NameChanged);
            QAccessible::updateAccessibility(&changed);
        }
        if (description != descriptions_[size_t(index)]) {
            descriptions_[size_t(index)] = std::move(description);
            QAccessibleEvent changed(place(index), QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
}

QString TableAccessibility::tableDescription() const {
    return model_.NoGameYet() ? tr("No game: F2 deals") : QString();
}

// Sends the event without touching focused_, so followFocus() still compares with the place it
// last recorded.
void TableAccessibility::rereadFocus() {
    for (int index = 0; index < PlaceCount; ++index) {
        if (!placeFocused(index)) continue;
        QAccessibleEvent again(place(index), QAccessible::Focus);
        QAccessible::updateAccessibility(&again);
        return;
    }
    QAccessibleEvent again(&panel_, QAccessible::Focus);
    QAccessible::updateAccessibility(&again);
}

void TableAccessibility::followFocus() {
    refresh();
    int focused = -1;
    int selected = -1;
    for (int index = 0; index < PlaceCount; ++index) {
        if (placeFocused(index)) focused = index;
        if (placeSelected(index)) selected = index;
    }
    // Visits the old and the new selected place, skipping -1 for none and doing nothing if they
    // are equal. A change from 3 to 7 sends two events, from 3 to none just one, for 3. The event
    // says which state flipped; its new value is read from state().
    for (int index : {selected_, selected}) {
        if (index < 0 || selected_ == selected) continue;
        QAccessible::State changes;
        changes.selected = true;
        QAccessibleStateChangeEvent changed(place(index), changes);
        QAccessible::updateAccessibility(&changed);
    }
    // Set only after the loop, whose test compares the old value with the new one.
    selected_ = selected;
    // Losing the focus sends nothing here but still records -1 below, so a return to the same
    // place is announced again.
    if (focused >= 0 && focused != focused_) {
        QAccessibleEvent moved(place(focused), QAccessible::Focus);
        QAccessible::updateAccessibility(&moved);
    }
    focused_ = focused;
}

}  // namespace vo
