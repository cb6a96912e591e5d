#pragma once

#include "net/iface/InterfaceList.h"

#include "replication/model/Reference.h"

namespace netiface {

// Follows one item of an interface list by local uid through the list's changes.
class InterfaceReference : public netrep::model::Reference<InterfaceList> {
    Q_OBJECT

public:
    explicit InterfaceReference(QObject* parent = nullptr) : netrep::model::Reference<InterfaceList>(parent) {}
};

} // namespace netiface
