#pragma once

#include "lumivexio/Schema.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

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
    // Walks the blocks from `offset` on and follows the index blocks met (changes since a
    // checkpoint, or a whole index whose trailer never came), which stand for the blocks before
    // them; then indexes the blocks after the last one, as their writes indexed them. Stops at the
    // first block that fails the length checks, or the CRC and FlatBuffers checks once read.
    // Returns the blocks taken.
    std::size_t scan(std::uint64_t offset, RecordIndex& index);

private:
    // Where the index block at `offset` ends; 0 when no index block starts there.
    std::uint64_t indexBlockEnd(std::uint64_t offset);
    bool readRaw(std::uint64_t offset, void* data, std::size_t size);
    template <class Record>
    void indexBlock(std::uint64_t offset, RecordIndex& index);
    bool indexBlock(std::uint64_t offset, v1::RecordEntryType type, RecordIndex& index);
    // Takes in the index block at `offset`, when it reads back with every check.
    bool followIndex(std::uint64_t offset, RecordIndex& index);
    // Reads and indexes the blocks at `pending` up to the first that fails; returns how many.
    std::size_t indexPending(std::vector<std::uint64_t>& pending, RecordIndex& index);

    RecordFile& _file;
    std::ifstream _raw;
    std::uint64_t _size;
};

} // namespace details
} // namespace lumivexio
