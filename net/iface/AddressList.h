#pragma once

#include "net/iface/Address.h"
#include "net/iface/FetchPolicy.h"
#include "net/iface/IRealAddressEntry.h"

#include "replication/model/List.h"

#include <optional>

namespace netiface {

class Interface;

// The addresses of one interface, filled from the interface provider by one of the fetch
// policies. Every listed address carries the list's interface in its `iface`. The fetches run
// synchronously on the calling thread.
class AddressList : public netrep::model::List<Address> {
    Q_OBJECT
    Q_PROPERTY(netiface::Interface* iface READ iface NOTIFY ifaceChanged)

public:
    explicit AddressList(QObject* parent = nullptr);

    Interface* iface() const { return _iface; }
    virtual bool setIface(Interface* value);

    // Takes the system's addresses of `name` into the list; a listed address keeps its object.
    void asyncFetch(const QString& name);
    void asyncFetchClear(const QString& name);
    void asyncFetchIncremental(const QString& name);
    void asyncFetchIncrementalClear(const QString& name);

public slots:
    // False, with an error line, for a policy outside 0 to 2.
    bool fetch(const QString& name, int policy = FetchPolicy::IncrementalClear);
    // The first address in uid order whose `ip` is exactly `ip`.
    netiface::Address* addressFromIp(const QString& ip) const;

signals:
    void ifaceChanged(netiface::Interface* value);

private:
    // The system's entries of `name`, or nothing when it has no such interface.
    static std::optional<RealAddressEntries> reportedEntries(const QString& name);
    static void apply(Address& address, const IRealAddressEntry& entry);
    static bool isReported(const QString& ip, const RealAddressEntries& entries);

    Interface* _iface = nullptr;
};

} // namespace netiface

NETREP_EXTERN_LIST(netiface::Address);
