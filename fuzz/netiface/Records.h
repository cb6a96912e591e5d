#pragma once

#include "fuzz/support/Fuzz.h"

#include "net/iface/IAddress.h"
#include "net/iface/IInterface.h"

#include <memory>
#include <string>

namespace tesmir::fuzz {

// An empty address record for an even selector, an interface record for an odd one.
std::unique_ptr<netrep::model::Object> makeRecord(std::uint8_t selector);
// Records as the system fills them.
void describe(netiface::IAddress& address);
void describe(netiface::IInterface& iface);
// An input for the record classes: the selector, then the bytes.
Bytes selected(std::uint8_t selector, const std::string& bytes);

} // namespace tesmir::fuzz
