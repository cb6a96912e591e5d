/*
 * Keeps three inheritable integers per item: lookups climb the QObject parents, while changes are
 * pushed down the visual children. For each value, one flag says it was set on this item and
 * another that the stored number is known. write() and reset() store first and then propagate,
 * since propagate() sends the stored number.
 */
#include "ui/View.h"

#include "model/SignalMerger.h"

#include <QQuickItem>

namespace tesmir {

View::View(QObject* attachee)
    : QObject(attachee)
{
    auto* merger = new SignalMerger(this);
    for (auto changed : {&View::screenUidChanged, &View::pageUidChanged, &View::areaUidChanged})
        connect(this, changed, merger, &SignalMerger::trigger);
    connect(merger, &SignalMerger::triggered, this, &View::uidChanged);
}

QVector<int> View::uid() { return {screenUid(), pageUid(), areaUid()}; }

View* View::existing(const QObject* object)
{
    return qobject_cast<View*>(qmlAttachedPropertiesObject<View>(object, false));
}

// A first read only learns the value: nobody has seen another yet, and a change signal from
// inside the getter would re-enter the binding that reads it (a binding loop).
int View::read(Key key)
{
    if (!_explicit[key] && !_resolved[key]) {
        _resolved[key] = true;
        _values[key] = inherited(key);
    }
    return _values[key];
}

void View::write(Key key, int value)
{
    _explicit[key] = true;
    _resolved[key] = true;
    store(key, value);
    propagate(key, qobject_cast<QQuickItem*>(parent()));
}

void View::reset(Key key)
{
    if (!_explicit[key])
        return;
    _explicit[key] = false;
    _resolved[key] = true;
    // The search starts above this item, so its old value plays no part: with 5 set on an ancestor
    // and 7 here, a reset gives 5 and pushes 5 down.
    store(key, inherited(key));
    propagate(key, qobject_cast<QQuickItem*>(parent()));
}

int View::inherited(Key key) const
{
    const QObject* attachee = parent();
    for (const QObject* ancestor = attachee ? attachee->parent() : nullptr; ancestor; ancestor = ancestor->parent()) {
        const View* above = existing(ancestor);
        // An attached object that has not resolved this key still holds the initial 1, so the
        // search passes over it.
        if (above && above->_resolved[key])
            return above->_values[key];
    }
    return 1;
}

void View::store(Key key, int value)
{
    if (_values[key] == value)
        return;
    _values[key] = value;
    // The order must match the Key enum, which indexes this table.
    void (View::*const changed[KEYS])() = {&View::screenUidChanged, &View::pageUidChanged, &View::areaUidChanged};
    emit(this->*changed[key])();
}

void View::propagate(Key key, QQuickItem* item) const
{
    if (!item)
        return;
    for (QQuickItem* child : item->childItems()) {
        View* below = existing(child);
        // Skips the whole subtree: items below take their value from this child.
        if (below && below->_explicit[key])
            continue;
        if (below) {
            below->_resolved[key] = true;
            below->store(key, _values[key]);
        }
        // Reached for children without an attached object too, so deeper items still get the
        // value.
        propagate(key, child);
    }
}

} // namespace tesmir
