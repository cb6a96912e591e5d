#pragma once

#include "model/show/UwbAnchor.h"

#include "replication/model/List.h"

namespace tesmir {

// The anchors of the show's UWB system, ordered by local uid.
class UwbAnchorList : public netrep::model::List<UwbAnchor> {
    Q_OBJECT

public:
    explicit UwbAnchorList(QObject* parent = nullptr, const QList<QByteArray>& exposedRoles = {},
        const QByteArray& displayRoleName = {})
        : netrep::model::List<UwbAnchor>(parent, exposedRoles, displayRoleName)
    {
    }
};

} // namespace tesmir

NETREP_EXTERN_LIST(tesmir::UwbAnchor);
