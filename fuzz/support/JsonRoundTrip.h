#pragma once

#include "replication/serialization/IFlatbuffersJsonSerializable.h"

namespace tesmir::fuzz {

// What the JSON form of a replicated object must keep: written, it reads into `fresh`, an
// object of the same class, which then writes the same JSON and the same buffer.
void checkJsonRoundTrip(const netrep::serialization::IFlatbuffersJsonSerializable& object,
    netrep::serialization::IFlatbuffersJsonSerializable& fresh);

} // namespace tesmir::fuzz
