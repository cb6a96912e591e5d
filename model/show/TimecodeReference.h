#pragma once

#include "model/show/TimecodeList.h"

#include "replication/model/Reference.h"

namespace tesmir {

// Follows one item of a TimecodeList by local uid through the list's changes.
class TimecodeReference : public netrep::model::Reference<TimecodeList> {
    Q_OBJECT

public:
    explicit TimecodeReference(QObject* parent = nullptr) : netrep::model::Reference<TimecodeList>(parent) {}
};

} // namespace tesmir
