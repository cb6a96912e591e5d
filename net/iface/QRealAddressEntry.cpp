/*
 * Stores an address text and its prefix length, moving the text in.
 */
#include "net/iface/QRealAddressEntry.h"

#include <utility>

namespace netiface {

QRealAddressEntry::QRealAddressEntry(QString ip, std::uint8_t mask) : _ip(std::move(ip)), _mask(mask) {}

} // namespace netiface
