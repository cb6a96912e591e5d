#pragma once

#include "replication/model/ListImpl.h"

namespace netrep::model {

// What each concrete list of the program derives from, with its own Q_OBJECT.
template <class T>
class List : public ListImpl<T> {
public:
    explicit List(QObject* parent = nullptr, const QList<QByteArray>& exposedRoles = {},
        const QByteArray& displayRoleName = {})
        : ListImpl<T>(parent, exposedRoles, displayRoleName)
    {
    }
    ~List() override = default;
};

} // namespace netrep::model
