#pragma once

#include "lumivex/NotifyDevice.h"

#include "replication/model/List.h"

namespace lumivex {

// The devices heard on the LAN, ordered by local uid; "serial" is the display role.
class NotifyDeviceList : public netrep::model::List<NotifyDevice> {
    Q_OBJECT

public:
    explicit NotifyDeviceList(QObject* parent = nullptr);
};

} // namespace lumivex

NETREP_EXTERN_LIST(lumivex::NotifyDevice);
