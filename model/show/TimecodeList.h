#pragma once

#include "model/show/Timecode.h"

#include "replication/model/List.h"

namespace tesmir {

// Timecode objects by local uid: the plain list of the type, which the show itself never makes (it
// holds one fixed child).
class TimecodeList : public netrep::model::List<Timecode> {
    Q_OBJECT

public:
    explicit TimecodeList(QObject* parent = nullptr) : netrep::model::List<Timecode>(parent) {}
};

} // namespace tesmir

NETREP_EXTERN_LIST(tesmir::Timecode);
