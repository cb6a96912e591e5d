#pragma once

#include "netiface/fbs/Interface_generated.h"
#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QString>

#include <cstdint>

namespace netiface {

class IRealIface;

// One network interface of the machine as a replicated record. The description group
// names the interface; the status group holds what changes while it runs.
// Its properties come from the declaration table IInterface.properties.
class IInterface : public netrep::obj::TableObject<netiface::fbs::Interface, netrep::model::Object> {
    Q_OBJECT
#include "net/iface/IInterfaceProperties.h"

public:
    static constexpr std::uint8_t STATUS_GROUP = 0;
    static constexpr std::uint8_t DESCRIPTION_GROUP = 1;
    static constexpr const char* IDENTIFIER = "NTFI";

    explicit IInterface(QObject* parent = nullptr);

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override;
    std::shared_ptr<flatbuffers::JsonParser> jsonParser() const override;

protected:
    bool flatbuffersReadTable(const fbs::Interface& iface, const netrep::Flags& flags) override;
    // Description and status as the system reports them; `isPresent` is left alone.
    void copyFrom(const IRealIface& iface);
    // Back to the defaults, `isPresent` aside.
    void resetDescriptionAndStatus();
};

} // namespace netiface
