#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lumivexio {

// A record's identifier; all zeros stands for none. Stored in the index as a list of bytes.
using Uuid = std::array<std::byte, 16>;

// A random (version 4) uuid. Safe from any thread: one generator serves all callers under a lock.
Uuid generateUuid();
Uuid emptyUuid();
std::vector<std::uint8_t> uuidToVector(const Uuid& uuid);
// Exactly 16 bytes, whatever their values.
bool isVectorValidUuid(const std::vector<std::uint8_t>& bytes);
// Raises invalid_argument "uuid size N is not matching 16" for any other size.
Uuid createUuidFromVector(const std::vector<std::uint8_t>& bytes);

} // namespace lumivexio
