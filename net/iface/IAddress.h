#pragma once

#include "netiface/fbs/Address_generated.h"
#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QString>

#include <cstdint>

namespace netiface {

// One IP address of a network interface as a replicated record: its text, its prefix
// length and whether the last fetch still found it. The address predicates parse `ip` on
// every call; nothing is cached.
// Its properties come from the declaration table IAddress.properties.
class IAddress : public netrep::obj::TableObject<netiface::fbs::Address, netrep::model::Object> {
    Q_OBJECT
#include "net/iface/IAddressProperties.h"
    Q_PROPERTY(bool isIpv4 READ isIpv4 NOTIFY ipChanged)
    Q_PROPERTY(bool isIpv6 READ isIpv6 NOTIFY ipChanged)
    Q_PROPERTY(bool isValid READ isValid NOTIFY ipChanged)
    Q_PROPERTY(bool isLoopback READ isLoopback NOTIFY ipChanged)
    Q_PROPERTY(bool isMulticast READ isMulticast NOTIFY ipChanged)

public:
    static constexpr std::uint8_t STATUS_GROUP = 0;
    static constexpr std::uint8_t ADDRESS_GROUP = 1;
    static constexpr const char* IDENTIFIER = "NTFA";

    explicit IAddress(QObject* parent = nullptr);

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override;
    std::shared_ptr<flatbuffers::JsonParser> jsonParser() const override;

    bool isIpv4() const;
    bool isIpv6() const;
    bool isValid() const;
    bool isLoopback() const;
    bool isMulticast() const;

public slots:
    // Whether the first `mask` bits agree with those of `network`, a plain address text
    // ("192.168.1.0"; a "/24" suffix does not parse). False across protocols.
    bool isInSubnet(const QString& network) const;

protected:
    bool flatbuffersReadTable(const fbs::Address& address, const netrep::Flags& flags) override;
};

} // namespace netiface
