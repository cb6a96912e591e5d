#pragma once

#include "model/OscName.h"

#include "replication/obj/ObjectList.h"

#include <QString>

#include <cstdint>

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

// The list that holds `item`, or null.
template <class Item>
const netrep::obj::ObjectList<Item>* listOf(const Item& item)
{
    return dynamic_cast<const netrep::obj::ObjectList<Item>*>(item.replicatedParent());
}

} // namespace tesmir
