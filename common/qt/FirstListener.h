#pragma once

#include <QAbstractItemModel>
#include <QMetaMethod>

namespace common::qt {

// For a list model's connectNotify: whether `signal`, just connected, is its dataChanged heard
// for the first time (`heard` then turns true). List models connect their items' notify signals,
// which lead only to dataChanged, once something listens to it.
inline bool firstDataChangedListener(const QMetaMethod& signal, bool& heard)
{
    static const QMetaMethod dataChanged = QMetaMethod::fromSignal(&QAbstractItemModel::dataChanged);
    if (heard || signal != dataChanged)
        return false;
    heard = true;
    return true;
}

} // namespace common::qt
