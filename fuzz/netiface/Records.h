#pragma once

#include "fuzz/support/Fuzz.h"

#include "replication/model/Object.h"

#include <functional>
#include <memory>
#include <string>

namespace tesmir::fuzz {

// An empty address record for an even selector, an interface record for an odd one.
std::unique_ptr<netrep::model::Object> makeRecord(std::uint8_t selector);
// Seeds for both record classes, filled as the system fills them and empty: the selector, then
// what `form` gives of the record.
std::vector<Bytes> recordSeeds(const std::function<std::string(const netrep::model::Object&)>& form);

} // namespace tesmir::fuzz
