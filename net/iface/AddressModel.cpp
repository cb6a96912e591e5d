/*
 * Presents an address and its optional interface as a single object. No value is stored: each
 * getter asks the address or the interface when called, and the constructor ties their change
 * signals to the model's own. Interface getters go through fromInterface, which supplies a default
 * when there is no interface, while address getters call the address directly.
 */
#include "net/iface/AddressModel.h"

#include "net/iface/Address.h"
#include "net/iface/Interface.h"

namespace netiface {

// Neither object is owned, and the pointers are never cleared, so both must still exist whenever a
// getter runs.
AddressModel::AddressModel(Interface* iface, Address* address, QObject* parent)
    : QObject(parent)
    , _iface(iface)
    , _address(address)
{
    forwardAddressSignals();
    // Without interface those properties stay at their defaults, so there is no change to
    // announce.
    if (_iface)
        forwardInterfaceSignals();
}

void AddressModel::forwardAddressSignals()
{
    // This one signal also announces isIpv4, isIpv6, isValid, isLoopback and isMulticast, which
    // the header ties to ipChanged.
    connect(_address, &IAddress::ipChanged, this, &AddressModel::ipChanged);
    connect(_address, &IAddress::maskChanged, this, &AddressModel::maskChanged);
    connect(_address, &IAddress::isPresentChanged, this, &AddressModel::isPresentChanged);
}

// The interface's own isPresentChanged is not forwarded: a row's presence is its address's.
void AddressModel::forwardInterfaceSignals()
{
    // Signals are connected to signals, so a change is passed on without a slot in between. The
    // interface of a model cannot be replaced, so these connections are made once, and Qt drops
    // them when either end is destroyed.
    connect(_iface, &IInterface::typeChanged, this, &AddressModel::typeChanged);
    connect(_iface, &IInterface::nameChanged, this, &AddressModel::nameChanged);
    connect(_iface, &IInterface::hardwareAddressChanged, this, &AddressModel::hardwareAddressChanged);
    connect(_iface, &IInterface::humanReadableNameChanged, this, &AddressModel::humanReadableNameChanged);
    connect(_iface, &IInterface::maximumTransmissionUnitChanged, this, &AddressModel::maximumTransmissionUnitChanged);
    connect(_iface, &IInterface::isUpChanged, this, &AddressModel::isUpChanged);
    connect(_iface, &IInterface::isRunningChanged, this, &AddressModel::isRunningChanged);
    connect(_iface, &IInterface::canBroadcastChanged, this, &AddressModel::canBroadcastChanged);
    connect(_iface, &IInterface::isLoopBackChanged, this, &AddressModel::isLoopBackChanged);
    connect(_iface, &IInterface::isPointToPointChanged, this, &AddressModel::isPointToPointChanged);
    connect(_iface, &IInterface::canMulticastChanged, this, &AddressModel::canMulticastChanged);
}

// The fallback alone fixes the return type. That is why callers write std::uint8_t{0}: a plain 0
// would make Value an int. Being defined in this source file, the template can be used only here.
template <class Getter, class Value>
Value AddressModel::fromInterface(Getter getter, Value fallback) const
{
    return _iface ? (_iface->*getter)() : fallback;
}

std::uint8_t AddressModel::type() const { return fromInterface(&IInterface::type, std::uint8_t{0}); }
QString AddressModel::name() const { return fromInterface(&IInterface::name, QString()); }
QString AddressModel::hardwareAddress() const { return fromInterface(&IInterface::hardwareAddress, QString()); }
QString AddressModel::humanReadableName() const { return fromInterface(&IInterface::humanReadableName, QString()); }
std::uint32_t AddressModel::maximumTransmissionUnit() const
{
    return fromInterface(&IInterface::maximumTransmissionUnit, std::uint32_t{0});
}
// False can mean "down" or "no interface"; a caller that must tell them apart has to check
// iface().
bool AddressModel::isUp() const { return fromInterface(&IInterface::isUp, false); }
bool AddressModel::isRunning() const { return fromInterface(&IInterface::isRunning, false); }
bool AddressModel::canBroadcast() const { return fromInterface(&IInterface::canBroadcast, false); }
// Asks the interface. isLoopback, spelled with a small b, asks the address, and the two can
// differ.
bool AddressModel::isLoopBack() const { return fromInterface(&IInterface::isLoopBack, false); }
bool AddressModel::isPointToPoint() const { return fromInterface(&IInterface::isPointToPoint, false); }
bool AddressModel::canMulticast() const { return fromInterface(&IInterface::canMulticast, false); }

// From here down the pointer is used without a check, so a null address would crash on the first
// read.
bool AddressModel::isPresent() const { return _address->isPresent(); }
QString AddressModel::ip() const { return _address->ip(); }
std::uint8_t AddressModel::mask() const { return _address->mask(); }
bool AddressModel::isIpv4() const { return _address->isIpv4(); }
bool AddressModel::isIpv6() const { return _address->isIpv6(); }
bool AddressModel::isValid() const { return _address->isValid(); }
bool AddressModel::isLoopback() const { return _address->isLoopback(); }
bool AddressModel::isMulticast() const { return _address->isMulticast(); }

} // namespace netiface

// The properties of type Address* and Interface* need the complete classes.
#include "moc_AddressModel.cpp"
