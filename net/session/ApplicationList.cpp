#include "net/session/ApplicationList.h"

namespace netsession {

ApplicationList::ApplicationList(QObject* parent) : ivra::Ivra<Application>(parent) {}

Application* ApplicationList::getApplicationFromUid(const QString& instanceUid) const
{
    for (int row = 0; row < count(); ++row) {
        if (get(row)->uid() == instanceUid)
            return get(row);
    }
    return nullptr;
}

} // namespace netsession
