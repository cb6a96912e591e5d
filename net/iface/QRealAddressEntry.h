#pragma once

#include "net/iface/IRealAddressEntry.h"

namespace netiface {

// An address and prefix length fixed when the entry is made.
class QRealAddressEntry : public IRealAddressEntry {
public:
    QRealAddressEntry(QString ip, std::uint8_t mask);

    QString ip() const override { return _ip; }
    std::uint8_t mask() const override { return _mask; }

private:
    QString _ip;
    std::uint8_t _mask;
};

} // namespace netiface
