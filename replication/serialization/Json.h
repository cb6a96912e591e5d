#pragma once

#include "replication/Flags.h"
#include "replication/serialization/IFlatbuffersSerializable.h"
#include "replication/serialization/IJsonSerializable.h"

#include <string>

namespace flatbuffers {
class JsonParser;
}

// The JSON form of an object, derived from its FlatBuffers table through the parser of its
// class. Both functions store a failure as the object's JSON error text and clear it first.
namespace netrep::serialization {

// Appends the object's JSON form (strict, one line) to `text`; nothing is appended on failure.
// Leaves `parser` set to strict JSON and single-line output.
bool jsonWrite(const IFlatbuffersSerializable* object, const IJsonSerializable* json, flatbuffers::JsonParser* parser,
    std::string& text, const Flags& attributes, const Flags& flags);

// Applies `text` (field names quoted or not) to the object through its FlatBuffers read.
bool jsonRead(IFlatbuffersSerializable* object, const IJsonSerializable* json, flatbuffers::JsonParser* parser,
    const std::string& text, const Flags& flags);

} // namespace netrep::serialization
