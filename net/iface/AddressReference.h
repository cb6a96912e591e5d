#pragma once

#include "net/iface/AddressList.h"

#include "replication/model/Reference.h"

namespace netiface {

// Follows one item of an address list by local uid through the list's changes.
class AddressReference : public netrep::model::Reference<AddressList> {
    Q_OBJECT

public:
    explicit AddressReference(QObject* parent = nullptr) : netrep::model::Reference<AddressList>(parent) {}
};

} // namespace netiface
