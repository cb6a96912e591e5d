#pragma once

#include "lumivexio/Schema.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

namespace lumivexio {

class RecordFile;

namespace details {
class RecordIndex;

// What a record file whose writer died still holds. Its blocks cannot all be walked from the
// start (appended records embed old indexes and trailers), so the scan starts at the last
// checkpoint: the last trailer that points back at an index block ending right before it.
class RecordRecovery {
public:
    struct Checkpoint {
        std::uint64_t indexOffset = 0;
        // Right after its trailer.
        std::uint64_t end = 0;
        v1::RecordMetaT meta;
    };

    // `file` is open for reading at `path`.
    RecordRecovery(RecordFile& file, const std::string& path);

    // The last checkpoint whose index reads back with every check; searched from the end.
    std::optional<Checkpoint> findLastCheckpoint();
    // Indexes every block from `offset` on that passes the length, CRC and FlatBuffers checks,
    // as its write indexed it; stops at the first that does not. Returns the blocks read.
    std::size_t scan(std::uint64_t offset, RecordIndex& index);

private:
    // Where the index block at `offset` ends; 0 when no index block starts there.
    std::uint64_t indexBlockEnd(std::uint64_t offset);
    bool readRaw(std::uint64_t offset, void* data, std::size_t size);
    template <class Record>
    void indexBlock(std::uint64_t offset, RecordIndex& index);
    bool indexBlock(std::uint64_t offset, v1::RecordEntryType type, RecordIndex& index);

    RecordFile& _file;
    std::ifstream _raw;
    std::uint64_t _size;
};

} // namespace details
} // namespace lumivexio
