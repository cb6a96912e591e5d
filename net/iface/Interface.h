#pragma once

#include "net/iface/AddressList.h"
#include "net/iface/FetchPolicy.h"
#include "net/iface/IInterface.h"

namespace netiface {

// An interface record with its address list, which it owns and keeps as its persistent
// replicated child at local uid 1.
class Interface : public IInterface {
    Q_OBJECT
    Q_PROPERTY(netiface::AddressList* addresses READ addresses NOTIFY addressesChanged)

public:
    static constexpr std::uint32_t ADDRESSES_UID = 1;

    explicit Interface(QObject* parent = nullptr);
    ~Interface() override;

    AddressList* addresses() const { return _addresses; }
    virtual bool setAddresses(AddressList* value);

    // Copies the system's description and status of `name` (or the defaults, when the system
    // has no such interface), then fetches the addresses with `policy`. `isPresent` is the
    // list's to set. False, with an error line, for a policy outside 0 to 2.
    bool fetch(const QString& name, int policy);

signals:
    void addressesChanged(netiface::AddressList* value);

private:
    // Made by the constructor; `_addresses` shows it unless replaced.
    AddressList* const _ownAddresses;
    AddressList* _addresses;
};

} // namespace netiface
