#pragma once

#include <cstdint>
#include <memory>

namespace lumivex::net {

// A read-only view of one verified table as stored in a record block: `table` points into
// `buffer`, whose bytes every copy of the view keeps alive. `table` is null when the read failed.
template <class Table>
struct FlatbufferBuffer {
    const Table* table = nullptr;
    std::shared_ptr<const std::uint8_t[]> buffer;
};

} // namespace lumivex::net
