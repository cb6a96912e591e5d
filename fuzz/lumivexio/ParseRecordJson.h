#pragma once

#include <cstddef>
#include <cstdint>

namespace lumivexio::fuzz {

struct RecordJsonParse {
    bool parsed = false;
    // Whether the buffer a successful parse built verifies as its table.
    bool verified = false;
};

// The number of record tables with a JSON parser.
constexpr std::size_t recordJsonTableCount = 23;

// The first byte picks the record table (modulo the count), the rest is its JSON text.
RecordJsonParse parseRecordJson(const std::uint8_t* data, std::size_t size);
// The full name of the table a first byte picks.
const char* recordJsonTable(std::uint8_t selector);

} // namespace lumivexio::fuzz
