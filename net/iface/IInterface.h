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
class IInterface : public netrep::obj::TableObject<netiface::fbs::Interface, netrep::model::Object> {
    Q_OBJECT
    Q_PROPERTY(uchar type READ type NOTIFY typeChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString hardwareAddress READ hardwareAddress NOTIFY hardwareAddressChanged)
    Q_PROPERTY(QString humanReadableName READ humanReadableName NOTIFY humanReadableNameChanged)
    Q_PROPERTY(uint maximumTransmissionUnit READ maximumTransmissionUnit NOTIFY maximumTransmissionUnitChanged)
    Q_PROPERTY(bool isUp READ isUp NOTIFY isUpChanged)
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY isRunningChanged)
    Q_PROPERTY(bool canBroadcast READ canBroadcast NOTIFY canBroadcastChanged)
    Q_PROPERTY(bool isLoopBack READ isLoopBack NOTIFY isLoopBackChanged)
    Q_PROPERTY(bool isPointToPoint READ isPointToPoint NOTIFY isPointToPointChanged)
    Q_PROPERTY(bool canMulticast READ canMulticast NOTIFY canMulticastChanged)
    Q_PROPERTY(bool isPresent READ isPresent NOTIFY isPresentChanged)

public:
    static constexpr std::uint8_t STATUS_GROUP = 0;
    static constexpr std::uint8_t DESCRIPTION_GROUP = 1;
    static constexpr const char* IDENTIFIER = "NTFI";

    explicit IInterface(QObject* parent = nullptr);

    std::uint8_t type() const { return _type; }
    QString name() const { return _name; }
    QString hardwareAddress() const { return _hardwareAddress; }
    QString humanReadableName() const { return _humanReadableName; }
    std::uint32_t maximumTransmissionUnit() const { return _maximumTransmissionUnit; }
    bool isUp() const { return _isUp; }
    bool isRunning() const { return _isRunning; }
    bool canBroadcast() const { return _canBroadcast; }
    bool isLoopBack() const { return _isLoopBack; }
    bool isPointToPoint() const { return _isPointToPoint; }
    bool canMulticast() const { return _canMulticast; }
    bool isPresent() const { return _isPresent; }

    virtual bool setType(const std::uint8_t& value);
    virtual bool setName(const QString& value);
    virtual bool setHardwareAddress(const QString& value);
    virtual bool setHumanReadableName(const QString& value);
    virtual bool setMaximumTransmissionUnit(const std::uint32_t& value);
    virtual bool setIsUp(const bool& value);
    virtual bool setIsRunning(const bool& value);
    virtual bool setCanBroadcast(const bool& value);
    virtual bool setIsLoopBack(const bool& value);
    virtual bool setIsPointToPoint(const bool& value);
    virtual bool setCanMulticast(const bool& value);
    virtual bool setPresent(const bool& value);

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override;
    std::shared_ptr<flatbuffers::JsonParser> jsonParser() const override;

signals:
    void typeChanged(uchar type);
    void nameChanged(QString name);
    void hardwareAddressChanged(QString hardwareAddress);
    void humanReadableNameChanged(QString humanReadableName);
    void maximumTransmissionUnitChanged(uint maximumTransmissionUnit);
    void isUpChanged(bool isUp);
    void isRunningChanged(bool isRunning);
    void canBroadcastChanged(bool canBroadcast);
    void isLoopBackChanged(bool isLoopBack);
    void isPointToPointChanged(bool isPointToPoint);
    void canMulticastChanged(bool canMulticast);
    void isPresentChanged(bool isPresent);

protected:
    bool flatbuffersReadTable(const fbs::Interface& iface, const netrep::Flags& flags) override;
    // Description and status as the system reports them; `isPresent` is left alone.
    void copyFrom(const IRealIface& iface);
    // Back to the defaults, `isPresent` aside.
    void resetDescriptionAndStatus();

private:
    std::uint8_t _type = 0;
    QString _name;
    QString _hardwareAddress;
    QString _humanReadableName;
    std::uint32_t _maximumTransmissionUnit = 0;
    bool _isUp = false;
    bool _isRunning = false;
    bool _canBroadcast = false;
    bool _isLoopBack = false;
    bool _isPointToPoint = false;
    bool _canMulticast = false;
    bool _isPresent = false;
};

} // namespace netiface
