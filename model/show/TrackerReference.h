#pragma once

#include "model/show/TrackerList.h"

#include "replication/model/Reference.h"

namespace tesmir {

// Follows one item of a TrackerList by local uid through the list's changes.
class TrackerReference : public netrep::model::Reference<TrackerList> {
    Q_OBJECT

public:
    explicit TrackerReference(QObject* parent = nullptr) : netrep::model::Reference<TrackerList>(parent) {}
};

} // namespace tesmir
