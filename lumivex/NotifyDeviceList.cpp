#include "lumivex/NotifyDeviceList.h"

namespace lumivex {

// "model" names no property of the record, so it gives no role.
NotifyDeviceList::NotifyDeviceList(QObject* parent)
    : netrep::model::List<NotifyDevice>(parent,
        {"version", "address", "port", "mask", "name", "serial", "model", "cameraCount", "qtObject"}, "serial")
{
}

} // namespace lumivex

NETREP_DEFINE_LIST(lumivex::NotifyDevice);
