/*
 * Gives the list of Leaf items a concrete class that can carry Q_OBJECT.
 */
#pragma once

#include "fuzz/support/Leaf.h"

#include "replication/model/List.h"

namespace tesmir::fuzz {

class LeafList : public netrep::model::List<Leaf> {
    Q_OBJECT

public:
    explicit LeafList(QObject* parent = nullptr)
        : netrep::model::List<Leaf>(parent)
    {
    }
};

} // namespace tesmir::fuzz
