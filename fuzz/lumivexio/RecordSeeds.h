#pragma once

#include "fuzz/support/Fuzz.h"

#include <string>
#include <vector>

namespace tesmir::fuzz {

// A finished sample record with one block of each kind, and the same bytes cut where a writer
// may have died: inside the first block, halfway, and just before the trailer.
std::vector<Bytes> recordSeeds();

// Fails the run on a read error the record library does not raise by design.
void requireDocumented(const std::vector<std::string>& errors);

} // namespace tesmir::fuzz
