/*
 * Finds the module entry that has the reference's uid and built-in flag and passes its texts on. A
 * change of either key part starts a new search, and `setRef` moves the signal connections when
 * the held entry changes.
 */
#include "ui/ModuleInfoModelReference.h"

#include "common/Assign.h"

namespace tesmir {

ModuleInfoModelReference::ModuleInfoModelReference(QObject* parent)
    : AbstractListReference(parent)
{
    // Each key part searches by itself: going from (3, false) to (5, true), uid first, looks for
    // (5, false) in between.
    connect(this, &ModuleInfoModelReference::uidChanged, this, &ModuleInfoModelReference::findMatchingEntry);
    connect(this, &ModuleInfoModelReference::builtInChanged, this, &ModuleInfoModelReference::findMatchingEntry);
}

QString ModuleInfoModelReference::image() const { return entry() ? entry()->image() : QString(); }
QString ModuleInfoModelReference::name() const { return entry() ? entry()->name() : QString(); }
QString ModuleInfoModelReference::description() const { return entry() ? entry()->description() : QString(); }

bool ModuleInfoModelReference::setUid(uint value)
{
    return common::assignAndNotify(this, _uid, value, &ModuleInfoModelReference::uidChanged);
}

bool ModuleInfoModelReference::setBuiltIn(bool value)
{
    return common::assignAndNotify(this, _builtIn, value, &ModuleInfoModelReference::builtInChanged);
}

bool ModuleInfoModelReference::isMatching(const ModuleInfoModelEntry& entry) const
{
    return entry.uid() == _uid && entry.builtIn() == _builtIn;
}

bool ModuleInfoModelReference::matches(const QObject& row) const
{
    const auto* candidate = qobject_cast<const ModuleInfoModelEntry*>(&row);
    return candidate && isMatching(*candidate);
}

bool ModuleInfoModelReference::setRef(QObject* ref)
{
    // Read before the base class stores the new row, since `entry()` follows `ref()`.
    ModuleInfoModelEntry* old = entry();
    if (ref == old)
        return false;
    // Otherwise an entry no longer held would keep raising this object's text signals.
    if (old)
        disconnect(old, nullptr, this, nullptr);
    AbstractListReference::setRef(ref);
    if (ModuleInfoModelEntry* held = entry()) {
        connect(held, &ModuleInfoModelEntry::nameChanged, this, &ModuleInfoModelReference::nameChanged);
        connect(held, &ModuleInfoModelEntry::imageChanged, this, &ModuleInfoModelReference::imageChanged);
        connect(held, &ModuleInfoModelEntry::descriptionChanged, this, &ModuleInfoModelReference::descriptionChanged);
    }
    // Sent even if the new texts happen to be equal, and also when the entry becomes null and the
    // getters turn empty.
    emit imageChanged();
    emit nameChanged();
    emit descriptionChanged();
    return true;
}

} // namespace tesmir
