#pragma once

#include "fuzz/support/FolderList.h"
#include "fuzz/support/LeafList.h"

#include "net/iface/InterfaceList.h"
#include "replication/model/Object.h"

namespace tesmir::fuzz {

// The root the targets read into and edit: the machine's network interfaces as netiface lists
// them (local uid 1), folders with leaves (2) and loose leaves (3).
class Document : public netrep::model::Object {
    Q_OBJECT

public:
    static constexpr std::uint32_t INTERFACES_UID = 1;
    static constexpr std::uint32_t FOLDERS_UID = 2;
    static constexpr std::uint32_t LEAVES_UID = 3;

    Document();
    ~Document() override;

    // A few folders, leaves, interfaces and addresses, the same every time.
    void fill();

    netiface::InterfaceList interfaces;
    FolderList folders;
    LeafList leaves;
};

} // namespace tesmir::fuzz
