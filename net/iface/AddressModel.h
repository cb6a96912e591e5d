/*
 * Declares a flat row for QML that combines an address with the interface it belongs to. The pair
 * is fixed at construction, so a different pair needs a new object. Views read the getters and
 * read again on the matching signal; the signals carry no value of their own.
 */
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

namespace netiface {

// Pointers need no complete class here. The generated property code does, so the source file
// includes it after both headers.
class Address;
class Interface;

// One address joined with its interface, for flat QML views. Not replicated; every property
// reads through to the two objects and is announced when theirs change. The address is
// never null; without interface the interface's properties read as their defaults.
class AddressModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(netiface::Address* address READ address CONSTANT)
    Q_PROPERTY(netiface::Interface* interface READ iface CONSTANT)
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
    Q_PROPERTY(QString ip READ ip NOTIFY ipChanged)
    Q_PROPERTY(uchar mask READ mask NOTIFY maskChanged)
    Q_PROPERTY(bool isIpv4 READ isIpv4 NOTIFY ipChanged)
    Q_PROPERTY(bool isIpv6 READ isIpv6 NOTIFY ipChanged)
    Q_PROPERTY(bool isValid READ isValid NOTIFY ipChanged)
    Q_PROPERTY(bool isLoopback READ isLoopback NOTIFY ipChanged)
    Q_PROPERTY(bool isMulticast READ isMulticast NOTIFY ipChanged)

public:
    // The parent governs only the lifetime of this object; the address and the interface stay with
    // their own owners.
    AddressModel(Interface* iface, Address* address, QObject* parent = nullptr);

    // Can be a CONSTANT property because the pointer never changes, so QML need not watch it.
    Address* address() const { return _address; }
    Interface* iface() const { return _iface; }

    // Defaults without interface are 0 here and for maximumTransmissionUnit, empty text for the
    // three strings, and false for the six flags down to canMulticast.
    std::uint8_t type() const;
    QString name() const;
    QString hardwareAddress() const;
    QString humanReadableName() const;
    std::uint32_t maximumTransmissionUnit() const;
    bool isUp() const;
    bool isRunning() const;
    bool canBroadcast() const;
    // The interface's flag; mind the capital B, as isLoopback below belongs to the address.
    bool isLoopBack() const;
    bool isPointToPoint() const;
    bool canMulticast() const;

    // The address's presence, not the interface's.
    bool isPresent() const;
    QString ip() const;
    std::uint8_t mask() const;
    // This and the four tests below are announced by ipChanged, so a change of the mask alone does
    // not make a view read them again.
    bool isIpv4() const;
    bool isIpv6() const;
    bool isValid() const;
    bool isLoopback() const;
    bool isMulticast() const;

signals:
    void typeChanged();
    void nameChanged();
    void hardwareAddressChanged();
    void humanReadableNameChanged();
    void maximumTransmissionUnitChanged();
    void isUpChanged();
    void isRunningChanged();
    void canBroadcastChanged();
    void isLoopBackChanged();
    void isPointToPointChanged();
    void canMulticastChanged();
    void isPresentChanged();
    // Serves six properties: ip and the five tests on it.
    void ipChanged();
    void maskChanged();

private:
    // To be called only with an interface present; the constructor checks that.
    void forwardInterfaceSignals();
    void forwardAddressSignals();
    template <class Getter, class Value>
    Value fromInterface(Getter getter, Value fallback) const;

    // Constant pointers let the signals be connected just once, with no code for switching to
    // another object.
    Interface* const _iface;
    Address* const _address;
};

} // namespace netiface
