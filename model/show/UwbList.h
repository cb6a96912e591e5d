#pragma once

#include "model/show/Uwb.h"

#include "replication/model/List.h"

namespace tesmir {

// UWB systems by local uid: the plain list of the type, which the show itself never makes (it
// holds one fixed child).
class UwbList : public netrep::model::List<Uwb> {
    Q_OBJECT

public:
    explicit UwbList(QObject* parent = nullptr) : netrep::model::List<Uwb>(parent) {}
};

} // namespace tesmir

NETREP_EXTERN_LIST(tesmir::Uwb);
