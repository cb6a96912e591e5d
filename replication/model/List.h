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

// A concrete list's header declares its item's list code extern and one source of its library
// defines it, so the list chain compiles once per item type rather than in every source that
// includes the list. Both at global scope.
#define NETREP_EXTERN_LIST(Item)                                                                                       \
    extern template class netrep::obj::List_<Item>;                                                                    \
    extern template class netrep::obj::List<Item>;                                                                     \
    extern template class netrep::model::ListImpl<Item>;                                                               \
    extern template class netrep::model::List<Item>

#define NETREP_DEFINE_LIST(Item)                                                                                       \
    template class netrep::obj::List_<Item>;                                                                           \
    template class netrep::obj::List<Item>;                                                                            \
    template class netrep::model::ListImpl<Item>;                                                                      \
    template class netrep::model::List<Item>
