#pragma once

#include "replication/serialization/BufferCheck.h"

namespace lumivex {

// Reads the root table of finished bytes without file identifier (tracking-core and record
// tables) into `object` when the whole buffer verifies; a refused buffer is logged and not read.
template <class Table, class Object>
bool readVerifiedForeignBuffer(Object& object, const std::uint8_t* data, std::size_t size, spdlog::logger& logger)
{
    netrep::serialization::AlignedBytes aligned;
    const Table* table = netrep::serialization::verifiedRoot<Table>(
        aligned.of(data, size), nullptr, logger, static_cast<const void*>(&object));
    if (table)
        object.read(table);
    return table != nullptr;
}

} // namespace lumivex
