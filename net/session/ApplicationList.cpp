#include "net/session/ApplicationList.h"

namespace netsession {

ApplicationList::ApplicationList(QObject* parent) : ivra::Ivra<Application>(parent) {}

QList<Application*> ApplicationList::toList() const
{
    QList<Application*> records;
    records.reserve(count());
    for (int row = 0; row < count(); ++row)
        records.append(get(row));
    return records;
}

Application* ApplicationList::getApplicationFromUid(const QString& instanceUid) const
{
    for (int row = 0; row < count(); ++row) {
        if (get(row)->uid() == instanceUid)
            return get(row);
    }
    return nullptr;
}

} // namespace netsession
