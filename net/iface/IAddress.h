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
class IAddress : public netrep::obj::TableObject<netiface::fbs::Address, netrep::model::Object> {
    Q_OBJECT
    Q_PROPERTY(bool isPresent READ isPresent NOTIFY isPresentChanged)
    Q_PROPERTY(QString ip READ ip NOTIFY ipChanged)
    Q_PROPERTY(uchar mask READ mask NOTIFY maskChanged)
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

    bool isPresent() const { return _present; }
    QString ip() const { return _ip; }
    std::uint8_t mask() const { return _mask; }

    virtual bool setPresent(const bool& value);
    virtual bool setIp(const QString& value);
    virtual bool setMask(const std::uint8_t& value);

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override;
    std::shared_ptr<flatbuffers::JsonParser> jsonParser() const override;

    bool isIpv4() const;
    bool isIpv6() const;
    bool isValid() const;
    bool isLoopback() const;
    bool isMulticast() const;

public Q_SLOTS:
    // Whether the first `mask` bits agree with those of `network`, a plain address text
    // ("192.168.1.0"; a "/24" suffix does not parse). False across protocols.
    bool isInSubnet(const QString& network) const;

signals:
    void isPresentChanged(bool isPresent);
    void ipChanged(QString ip);
    void maskChanged(uchar mask);

protected:
    bool flatbuffersReadTable(const fbs::Address& address, const netrep::Flags& flags) override;

private:
    bool _present = false;
    QString _ip;
    std::uint8_t _mask = 0;
};

} // namespace netiface
