#pragma once

#include "net/iface/FetchPolicy.h"
#include "net/iface/IRealIface.h"
#include "net/iface/Interface.h"

#include "replication/model/List.h"

namespace netiface {

// The machine's network interfaces. One fetch brings the list, every interface and every
// address list up to date from the interface provider with one policy; it runs synchronously
// on the calling thread.
class InterfaceList : public netrep::model::List<Interface> {
    Q_OBJECT

public:
    explicit InterfaceList(QObject* parent = nullptr);

    // Takes the system's interfaces into the list; a listed interface keeps its object.
    void asyncFetch(int policy);
    void asyncFetchClear();
    void asyncFetchIncremental();
    void asyncFetchIncrementalClear();

public slots:
    // False, with an error line, for a policy outside 0 to 2.
    bool fetch(int policy = FetchPolicy::IncrementalClear);
    // The first interface in uid order whose `name` is exactly `name`.
    netiface::Interface* interfaceFromName(const QString& name) const;

private:
    // Whether any reported interface, valid or not, has this name.
    static bool isReported(const QString& name, const RealIfaces& reported);
};

} // namespace netiface

NETREP_EXTERN_LIST(netiface::Interface);
