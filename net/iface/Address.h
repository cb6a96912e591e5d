#pragma once

#include "net/iface/IAddress.h"

namespace netiface {

class Interface;

// An address record that knows the interface whose address list holds it.
class Address : public IAddress {
    Q_OBJECT
    Q_PROPERTY(netiface::Interface* iface READ iface NOTIFY ifaceChanged)

public:
    explicit Address(QObject* parent = nullptr);

    Interface* iface() const { return _iface; }
    // Local to this station: marks no attribute group.
    virtual bool setIface(Interface* value);

signals:
    void ifaceChanged(netiface::Interface* value);

private:
    Interface* _iface = nullptr;
};

} // namespace netiface
