/*
 * Flattens a list of interfaces, each with its own address list, into one list with a row per
 * address. It listens on both levels: a new interface brings in its addresses and a removed one
 * takes its rows along, while each address list reports its own changes. Replacing the interface
 * list rebuilds everything.
 */
#include "net/iface/AddressModelList.h"

#include "net/iface/InterfaceList.h"

namespace netiface {

AddressModelList::AddressModelList(InterfaceList* interfaces, QObject* parent)
    : ivra::Ivra<AddressModel>(parent)
    , _interfaces(interfaces)
{
    // Called directly, because no signal is emitted for the list given to the constructor.
    rebuild();
    connect(this, &AddressModelList::interfacesChanged, this, &AddressModelList::rebuild);
}

bool AddressModelList::setInterfaces(InterfaceList* value)
{
    if (_interfaces == value)
        return false;
    // Stored before the signal, as rebuild reads it. That connection is made in the constructor,
    // ahead of outside receivers, so they find the new rows.
    _interfaces = value;
    emit interfacesChanged(value);
    return true;
}

AddressModel* AddressModelList::getFromNameAndAddress(const QString& name, const QString& ip) const
{
    for (int row = 0; row < count(); ++row) {
        AddressModel* model = get(row);
        if (model->name() == name && model->ip() == ip)
            return model;
    }
    return nullptr;
}

// Compares the object, not its text, so equal addresses on two interfaces stay apart.
AddressModel* AddressModelList::getFromAddress(Address* address) const
{
    for (int row = 0; row < count(); ++row) {
        if (get(row)->address() == address)
            return get(row);
    }
    return nullptr;
}

void AddressModelList::rebuild()
{
    clear();
    // Must come before `_followed` is overwritten. By now `_interfaces` may already name the new
    // list, so only `_followed` still leads to the old connections.
    stopFollowing();
    _followed = _interfaces;
    if (!_followed)
        return;
    // Covers the interfaces already listed; the connection below brings in later ones.
    for (const auto& row : _followed->rows())
        follow(row.item);
    connect(_followed, &netrep::model::BaseList::objectInserted, this, [this](QObject* object) {
        if (auto* iface = qobject_cast<Interface*>(object))
            follow(iface);
    });
    connect(_followed, &netrep::model::BaseList::objectRemoved, this, [this](QObject* object, uint) {
        if (auto* iface = qobject_cast<Interface*>(object))
            drop(iface);
    });
}

void AddressModelList::stopFollowing()
{
    if (!_followed)
        return;
    // Cuts every connection from that list to this object; the loop does the same for the address
    // lists one level down.
    disconnect(_followed, nullptr, this, nullptr);
    for (const auto& row : _followed->rows()) {
        if (row.item->addresses())
            disconnect(row.item->addresses(), nullptr, this, nullptr);
    }
}

void AddressModelList::follow(Interface* iface)
{
    AddressList* addresses = iface->addresses();
    if (!addresses)
        return;
    // The signal hands over only the address, so the interface is captured for the row.
    connect(addresses, &netrep::model::BaseList::objectInserted, this, [this, iface](QObject* object) {
        if (auto* address = qobject_cast<Address*>(object))
            appendRow(iface, address);
    });
    connect(addresses, &netrep::model::BaseList::objectRemoved, this, [this](QObject* object, uint) {
        if (auto* address = qobject_cast<Address*>(object))
            removeRow(address);
    });
    for (const auto& row : addresses->rows())
        appendRow(iface, row.item);
}

// The interface's address list dies with it: its removals must not reach this list.
void AddressModelList::drop(Interface* iface)
{
    AddressList* addresses = iface->addresses();
    if (!addresses)
        return;
    disconnect(addresses, nullptr, this, nullptr);
    for (const auto& row : addresses->rows())
        removeRow(row.item);
}

// The row gets this list as its Qt parent.
void AddressModelList::appendRow(Interface* iface, Address* address) { append(new AddressModel(iface, address, this)); }

void AddressModelList::removeRow(Address* address) { remove(getFromAddress(address)); }

} // namespace netiface

// The property of type InterfaceList* needs the complete class.
#include "moc_AddressModelList.cpp"
