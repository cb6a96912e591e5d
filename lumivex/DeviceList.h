#pragma once

#include "lumivex/Device.h"

#include "replication/model/List.h"

namespace lumivex {

// The capture devices of a show or of a replay, ordered by local uid.
class DeviceList : public netrep::model::List<Device> {
    Q_OBJECT

public:
    explicit DeviceList(QObject* parent = nullptr, const QList<QByteArray>& exposedRoles = {},
        const QByteArray& displayRoleName = {})
        : netrep::model::List<Device>(parent, exposedRoles, displayRoleName)
    {
    }
};

} // namespace lumivex

NETREP_EXTERN_LIST(lumivex::Device);
