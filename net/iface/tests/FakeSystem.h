/*
 * Stands in for the network interfaces of the machine, so that a test decides what a fetch finds.
 * A test edits plain records in one vector, and the provider installed in InterfacesFinder shares
 * that vector, so the next query sees the edit. Every query wraps copies of the records in new
 * objects, and what was handed out earlier keeps its old values. The provider is global to
 * InterfacesFinder, so one fake machine at a time should live, and it must outlive the fetches
 * that rely on it.
 */
#pragma once

#include "net/iface/InterfacesFinder.h"

#include <QString>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace netiface::test {

// What the fake machine reports about one interface.
struct FakeInterface {
    using Addresses = std::vector<std::pair<QString, std::uint8_t>>;

    explicit FakeInterface(QString interfaceName, Addresses interfaceAddresses = {}, bool isValid = true)
        : name(std::move(interfaceName)), addresses(std::move(interfaceAddresses)), valid(isValid)
    {
    }

    QString name;
    Addresses addresses;
    bool valid = true;
    std::uint8_t type = 3;
    QString hardwareAddress;
    QString humanReadableName;
    std::uint32_t maximumTransmissionUnit = 1500;
    bool isUp = true;
    bool isRunning = true;
    bool canBroadcast = true;
    bool isLoopBack = false;
    bool isPointToPoint = false;
    bool canMulticast = true;
};

class FakeEntry : public IRealAddressEntry {
public:
    FakeEntry(QString ip, std::uint8_t mask) : _ip(std::move(ip)), _mask(mask) {}
    QString ip() const override { return _ip; }
    std::uint8_t mask() const override { return _mask; }

private:
    QString _ip;
    std::uint8_t _mask;
};

class FakeIface : public IRealIface {
public:
    explicit FakeIface(FakeInterface data) : _data(std::move(data)) {}
    bool isValid() const override { return _data.valid; }
    std::uint32_t maximumTransmissionUnit() const override { return _data.maximumTransmissionUnit; }
    QString name() const override { return _data.name; }
    QString humanReadableName() const override { return _data.humanReadableName; }
    std::uint8_t type() const override { return _data.type; }
    QString hardwareAddress() const override { return _data.hardwareAddress; }
    RealAddressEntries addressEntries() const override
    {
        // Entries are built anew on every call, so two calls never return the same pointers;
        // compare ip and mask instead.
        RealAddressEntries entries;
        for (const auto& [ip, mask] : _data.addresses)
            entries.push_back(std::make_shared<FakeEntry>(ip, mask));
        return entries;
    }
    bool isUp() const override { return _data.isUp; }
    bool isRunning() const override { return _data.isRunning; }
    bool canBroadcast() const override { return _data.canBroadcast; }
    bool isLoopBack() const override { return _data.isLoopBack; }
    bool isPointToPoint() const override { return _data.isPointToPoint; }
    bool canMulticast() const override { return _data.canMulticast; }

private:
    FakeInterface _data;
};

// A machine whose interfaces the test edits between fetches; every question is answered from
// its current state, as a provider without cache would.
class FakeProvider : public InterfacesFinder::IProvider {
public:
    explicit FakeProvider(std::shared_ptr<std::vector<FakeInterface>> machine) : _machine(std::move(machine)) {}

    RealIfaces allInterfaces(bool) const override
    {
        // The cache flag is ignored. Records with valid == false are reported too, which lets a
        // test show how a fetch treats them.
        RealIfaces all;
        for (const auto& iface : *_machine)
            all.push_back(std::make_shared<FakeIface>(iface));
        return all;
    }

    SharedRealIface interfaceFromName(const QString& name, bool) const override
    {
        const auto found = std::find_if(
            _machine->begin(), _machine->end(), [&](const FakeInterface& iface) { return iface.name == name; });
        // An unknown name gives a non-null object that answers isValid() with false. Its other
        // values are the defaults, such as an MTU of 1500, so a caller has to check isValid()
        // before taking them.
        if (found == _machine->end())
            return std::make_shared<FakeIface>(FakeInterface(name, {}, false));
        return std::make_shared<FakeIface>(*found);
    }

private:
    std::shared_ptr<std::vector<FakeInterface>> _machine;
};

// Installs a fake machine for one test and the system provider again after it.
class FakeMachine {
public:
    // The member initializer of _interfaces has already run here, so the provider gets the same
    // vector that interfaces() and operator[] edit.
    FakeMachine() { InterfacesFinder::setProvider(std::make_unique<FakeProvider>(_interfaces)); }
    ~FakeMachine() { InterfacesFinder::setProvider(nullptr); }
    // A copy would share the vector, and its destructor would remove the provider while the first
    // object still needs it.
    FakeMachine(const FakeMachine&) = delete;
    FakeMachine& operator=(const FakeMachine&) = delete;

    std::vector<FakeInterface>& interfaces() { return *_interfaces; }
    FakeInterface& operator[](const QString& name)
    {
        // The name must be in the machine, because the search result is dereferenced directly. The
        // reference lasts until the vector is next resized or assigned.
        return *std::find_if(_interfaces->begin(), _interfaces->end(), [&](const auto& i) { return i.name == name; });
    }

private:
    std::shared_ptr<std::vector<FakeInterface>> _interfaces = std::make_shared<std::vector<FakeInterface>>();
};

} // namespace netiface::test
