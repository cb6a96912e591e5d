#pragma once

#include "model/show/UwbTag.h"

#include "replication/model/List.h"

namespace tesmir {

// The tags of the show's UWB system, ordered by local uid. Always built with five roles and
// "name" as display, whether by the UWB system or from QML, so that the measures, which change
// many times a second, refresh no row.
class UwbTagList : public netrep::model::List<UwbTag> {
    Q_OBJECT

public:
    explicit UwbTagList(QObject* parent = nullptr)
        : netrep::model::List<UwbTag>(parent, {"kitName", "name", "serial", "connected", "connectedTimecode"}, "name")
    {
    }
};

} // namespace tesmir

NETREP_EXTERN_LIST(tesmir::UwbTag);
