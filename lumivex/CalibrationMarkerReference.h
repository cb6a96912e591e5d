#pragma once

#include "lumivex/CalibrationMarkerList.h"

#include "replication/model/Reference.h"

namespace lumivex {

// Follows one item of a CalibrationMarkerList by local uid through the list's changes.
class CalibrationMarkerReference : public netrep::model::Reference<CalibrationMarkerList> {
    Q_OBJECT

public:
    explicit CalibrationMarkerReference(QObject* parent = nullptr) : netrep::model::Reference<CalibrationMarkerList>(parent) {}
};

} // namespace lumivex
