#pragma once

#include "model/UwbTag.h"

#include "replication/model/List.h"

namespace tesmir {

// The tags of the show's UWB system, ordered by local uid. Built with five roles and "name" as
// display, so that the measures, which change many times a second, refresh no row.
class UwbTagList : public netrep::model::List<UwbTag> {
    Q_OBJECT

public:
    explicit UwbTagList(QObject* parent = nullptr, const QList<QByteArray>& exposedRoles = {},
        const QByteArray& displayRoleName = {})
        : netrep::model::List<UwbTag>(parent, exposedRoles, displayRoleName)
    {
    }
};

} // namespace tesmir

NETREP_EXTERN_LIST(tesmir::UwbTag);
