#pragma once

#include "fuzz/lumivexio/ReadRecordBytes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace lumivexio::fuzz {

struct RecoveryReport {
    // Why the bytes could not be continued as a record; empty when they were.
    std::string error;
    // The file once continued and closed.
    std::vector<std::uint8_t> bytes;
    // That file read back as a player reads it.
    RecordBytesReport read;
};

// Continues a record held in memory in append mode, as a recorder does after its writer died
// (recovering what an unfinished file holds), closes it and reads the result back. Runtime
// errors of the record library are reported; any other exception escapes.
RecoveryReport recoverRecordBytes(const std::uint8_t* data, std::size_t size);

} // namespace lumivexio::fuzz
