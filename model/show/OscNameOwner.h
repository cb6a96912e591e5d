#pragma once

#include "model/OscName.h"

#include "replication/obj/ObjectList.h"

#include <QSet>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace tesmir {

// The item of `list`, other than the one at `uid`, whose name has the OSC form of `name`: of two
// such items an address reaches only the first in list order, so the name is in use. Null when
// none has it, and for a blank name, which answers to no address.
template <class Item>
const Item* oscNameOwner(const netrep::obj::ObjectList<Item>& list, const QString& name, std::uint32_t uid)
{
    if (OscName::isBlank(name))
        return nullptr;
    const QString form = OscName::canonical(name, Qt::CaseInsensitive);
    for (const auto& row : list.rows()) {
        if (row.uid != uid && OscName::canonical(row.item->name(), Qt::CaseInsensitive) == form)
            return row.item;
    }
    return nullptr;
}

// Why the item at `uid` of `list` (0: one not in it yet; no list: no other item) may not be
// called `name`: `refusal`, the item's own rule, when it breaks it; else, when another item's
// name has its OSC form, what `inUse` says of that item. Nothing when it may.
template <class Item, class InUse>
QString listedNameRefusal(
    QString refusal, const netrep::obj::ObjectList<Item>* list, const QString& name, std::uint32_t uid, InUse inUse)
{
    if (refusal.isEmpty() && list) {
        if (const Item* owner = oscNameOwner(*list, name, uid))
            refusal = inUse(*owner);
    }
    return refusal;
}

// `name` as its stem and the number after its last blank ("Target 2": "Target" and 2); the whole
// name and 1 when it ends in no number.
inline std::pair<QString, qulonglong> numberedName(const QString& name)
{
    const int blank = name.lastIndexOf(QLatin1Char(' '));
    const QString digits = blank > 0 ? name.mid(blank + 1) : QString();
    bool isNumber = !digits.isEmpty()
        && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    const qulonglong number = isNumber ? digits.toULongLong(&isNumber) : 0;
    return isNumber && number < std::numeric_limits<qulonglong>::max() ? std::pair{name.left(blank), number}
                                                                        : std::pair{name, qulonglong(1)};
}

// `name`, or, when an item of `list` answers to it, the first name after it by its number that no
// item answers to: "PosiStageNet 2" after "PosiStageNet", "Target 3" after "Target 2". Each name
// tried in vain is another item's, so the search ends.
template <class Item>
QString freeOscName(const netrep::obj::ObjectList<Item>& list, const QString& name)
{
    QSet<QString> taken;
    for (const auto& row : list.rows())
        taken.insert(OscName::canonical(row.item->name(), Qt::CaseInsensitive));
    const auto isTaken = [&taken](const QString& candidate) {
        return !OscName::isBlank(candidate) && taken.contains(OscName::canonical(candidate, Qt::CaseInsensitive));
    };
    if (!isTaken(name))
        return name;
    auto [stem, number] = numberedName(name);
    QString free;
    do
        free = stem + QLatin1Char(' ') + QString::number(++number);
    while (isTaken(free) && number < std::numeric_limits<qulonglong>::max());
    return free;
}

// The list that holds `item`, or null.
template <class Item>
const netrep::obj::ObjectList<Item>* listOf(const Item& item)
{
    return dynamic_cast<const netrep::obj::ObjectList<Item>*>(item.replicatedParent());
}

} // namespace tesmir
