#pragma once

#include "replication/model/TReference.h"

namespace netrep::model {

// What each concrete reference of the program derives from, with its own Q_OBJECT.
template <class L>
class Reference : public TReference<L, typename L::Item> {
public:
    explicit Reference(QObject* parent = nullptr)
        : TReference<L, typename L::Item>(parent)
    {
    }
};

} // namespace netrep::model
