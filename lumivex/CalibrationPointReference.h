#pragma once

#include "lumivex/CalibrationPointList.h"

#include "replication/model/Reference.h"

namespace lumivex {

// Follows one item of a CalibrationPointList by local uid through the list's changes.
class CalibrationPointReference : public netrep::model::Reference<CalibrationPointList> {
    Q_OBJECT

public:
    explicit CalibrationPointReference(QObject* parent = nullptr) : netrep::model::Reference<CalibrationPointList>(parent) {}
};

} // namespace lumivex
