#pragma once

#include "net/iface/AddressModel.h"

#include "listmodel/Ivra.h"

#include <QPointer>

namespace netiface {

class Address;
class Interface;
class InterfaceList;

// One row per address of every interface of an interface list, kept in step as interfaces
// and addresses come and go. Rows of addresses that arrive later go to the end, so the rows
// of one interface need not stay together.
class AddressModelList : public ivra::Ivra<AddressModel> {
    Q_OBJECT
    Q_PROPERTY(netiface::InterfaceList* interfaces READ interfaces WRITE setInterfaces RESET resetInterfaces NOTIFY
            interfacesChanged)

public:
    explicit AddressModelList(InterfaceList* interfaces = nullptr, QObject* parent = nullptr);

    InterfaceList* interfaces() const { return _interfaces; }
    virtual bool setInterfaces(InterfaceList* value);
    void resetInterfaces() { setInterfaces(nullptr); }

public slots:
    // The first row whose interface has `name` (empty without interface) and whose address is `ip`.
    netiface::AddressModel* getFromNameAndAddress(const QString& name, const QString& ip) const;
    netiface::AddressModel* getFromAddress(netiface::Address* address) const;

signals:
    void interfacesChanged(netiface::InterfaceList* value);

private:
    void rebuild();
    // Cuts every connection from the followed list and from its interfaces' address lists.
    void stopFollowing();
    void follow(Interface* iface);
    void drop(Interface* iface);
    void appendRow(Interface* iface, Address* address);
    void removeRow(Address* address);

    // Guarded: the lists may be destroyed while they are followed.
    QPointer<InterfaceList> _interfaces;
    QPointer<InterfaceList> _followed;
};

} // namespace netiface
