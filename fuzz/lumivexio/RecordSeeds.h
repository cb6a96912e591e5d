#pragma once

#include "fuzz/support/Fuzz.h"

#include <string>
#include <vector>

namespace tesmir::fuzz {

// A finished sample record with one block of each kind, and the same bytes cut where a writer
// may have died: inside the first block, halfway, and just before the trailer.
std::vector<Bytes> recordSeeds();
// The same for a record a player walks: three entries whose frames a complete read borrows.
std::vector<Bytes> playableRecordSeeds();

// Fails the run on a read error the record library does not raise by design.
void requireDocumented(const std::vector<std::string>& errors);
// The same for playing, which also parses dates and measures the record's range.
void requireDocumentedPlay(const std::vector<std::string>& errors);

} // namespace tesmir::fuzz
