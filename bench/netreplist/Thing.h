#pragma once

#include "replication/model/Object.h"

#include <QString>

namespace bench {

// A list item as the program's are: its properties made from a declaration table.
class Thing : public netrep::model::Object {
    Q_OBJECT
#include "bench/netreplist/ThingProperties.h"

public:
    explicit Thing(QObject* parent = nullptr)
        : netrep::model::Object(parent)
    {
    }
};

} // namespace bench
