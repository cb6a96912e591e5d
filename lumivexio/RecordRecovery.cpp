/*
 * Rebuilds the index of a record file from what can still be read in it. One path searches
 * backwards for the last index block whose trailer points back to it; the other walks the blocks
 * forwards from an offset, applies the index blocks it meets and reads single records only where
 * no index block follows them. Raw reads go through a stream of their own, while blocks are
 * decoded by the RecordFile.
 */
#include "lumivexio/RecordRecovery.h"

#include "lumivexio/RecordFile.h"
#include "lumivexio/RecordFilePrivate.h"
#include "lumivexio/RecordIndex.h"
#include "lumivexio/RecordKind.h"

#include <exception>
#include <vector>

namespace lumivexio::details {
namespace {

constexpr std::uint64_t HEADER_SIZE = RecordFilePrivate::HEADER_SIZE;
// A trailer is the 64-bit offset of the index block that ends right before it.
constexpr std::uint64_t TRAILER_SIZE = 8;
// A header and the smallest FlatBuffer.
constexpr std::uint64_t SMALLEST_BLOCK = HEADER_SIZE + 12;
constexpr std::size_t SEARCH_WINDOW = 1 << 20;

// Little-endian on every host. The bytes 08 01 followed by six zeros give 8 + 256 = 264. Widening
// comes before the shift, as shifting an int by 32 or more is undefined.
std::uint64_t load64(const std::uint8_t* bytes)
{
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i)
        value |= std::uint64_t(bytes[i]) << (8 * i);
    return value;
}

std::uint32_t load32(const std::uint8_t* bytes)
{
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16
        | std::uint32_t(bytes[3]) << 24;
}

bool isKnown(v1::RecordEntryType type)
{
    // The value may come straight from the file and match no enumerator; it then falls through to
    // false.
    switch (type) {
#define LUMIVEXIO_KNOWN_KIND(Name)                                                                 \
    case v1::RecordEntryType::Name:                                                                \
        return true;
        LUMIVEXIO_FOR_EACH_RECORD_KIND(LUMIVEXIO_KNOWN_KIND)
#undef LUMIVEXIO_KNOWN_KIND
    }
    return false;
}

} // namespace

RecordRecovery::RecordRecovery(RecordFile& file, const std::string& path)
    : _file(file), _raw(path, std::ios::binary), _size(file.size())
{
}

bool RecordRecovery::readRaw(std::uint64_t offset, void* data, std::size_t size)
{
    // An earlier read past the end leaves the fail bit set, and seekg would then do nothing.
    _raw.clear();
    _raw.seekg(static_cast<std::streamoff>(offset));
    _raw.read(static_cast<char*>(data), static_cast<std::streamsize>(size));
    return static_cast<std::size_t>(_raw.gcount()) == size;
}

// Returns where the trailer of the index block at `offset` would start, or 0 when there is no
// index header. No candidate position is 0, so 0 never matches one.
std::uint64_t RecordRecovery::indexBlockEnd(std::uint64_t offset)
{
    std::uint8_t header[HEADER_SIZE];
    if (!readRaw(offset, header, sizeof header)
        || load32(header) != static_cast<std::uint32_t>(v1::RecordEntryType::RecordMeta))
        return 0;
    return offset + HEADER_SIZE + load32(header + 4);
}

std::optional<RecordRecovery::Checkpoint> RecordRecovery::findLastCheckpoint()
{
    // Candidate trailers at p, from the end backwards; each needs the bytes [p, p + 8).
    std::vector<std::uint8_t> window;
    // Zero-filled or repeated data names the same offset again and again.
    std::uint64_t lastOffset = ~std::uint64_t(0);
    std::uint64_t lastEnd = 0;
    // `high` is one past the last candidate: with a size of 100 it starts at 93, and the first p
    // is 92, covering bytes 92 to 99.
    for (std::uint64_t high = _size >= TRAILER_SIZE ? _size - TRAILER_SIZE + 1 : 0; high > SMALLEST_BLOCK;) {
        const std::uint64_t low = high - std::min<std::uint64_t>(high - SMALLEST_BLOCK, SEARCH_WINDOW);
        // The 7 extra bytes let the last candidate of the window be read whole, so a trailer
        // across two windows isn't missed.
        window.resize(high - low + TRAILER_SIZE - 1);
        if (!readRaw(low, window.data(), window.size()))
            return std::nullopt;
        for (std::uint64_t p = high; p-- > low;) {
            const std::uint64_t indexOffset = load64(window.data() + (p - low));
            // The block must fit before its trailer. p is at least SMALLEST_BLOCK here, so the
            // subtraction can't wrap.
            if (indexOffset > p - SMALLEST_BLOCK)
                continue;
            if (indexOffset != lastOffset) {
                lastOffset = indexOffset;
                lastEnd = indexBlockEnd(indexOffset);
            }
            if (lastEnd != p)
                continue;
            Checkpoint checkpoint;
            // Matching offsets can still be chance or damage, so the index has to decode too;
            // otherwise the search goes on towards the start.
            try {
                _file.read(indexOffset, checkpoint.meta);
            } catch (const std::exception&) {
                continue;
            }
            checkpoint.indexOffset = indexOffset;
            checkpoint.end = p + TRAILER_SIZE;
            return checkpoint;
        }
        high = low;
    }
    return std::nullopt;
}

template <class Record>
void RecordRecovery::indexBlock(std::uint64_t offset, RecordIndex& index)
{
    Record record;
    _file.read(offset, record);
    index.add(offset, record);
}

bool RecordRecovery::indexBlock(std::uint64_t offset, v1::RecordEntryType type, RecordIndex& index)
{
    using Type = v1::RecordEntryType;
    switch (type) {
// Name##T is the object form of the table, and its type selects the RecordIndex::add overload. A
// kind new to the list needs such an overload before this compiles.
#define LUMIVEXIO_INDEX_KIND(Name)                                                                 \
    case Type::Name:                                                                               \
        indexBlock<v1::Name##T>(offset, index);                                                    \
        return true;
        LUMIVEXIO_FOR_EACH_DATA_KIND(LUMIVEXIO_INDEX_KIND)
#undef LUMIVEXIO_INDEX_KIND
    case Type::RecordMeta:
        break;
    }
    return false;
}

bool RecordRecovery::followIndex(std::uint64_t offset, RecordIndex& index)
{
    v1::RecordMetaT meta;
    try {
        _file.read(offset, meta);
    } catch (const std::exception&) {
        return false;
    }
    // Changes carry no dates; a whole index whose trailer never came is taken as it is.
    if (meta.meta_timestamp)
        index = RecordIndex(std::move(meta));
    else
        index.applyChanges(std::move(meta));
    return true;
}

// Indexes in file order, so that later blocks replace earlier ones, and stops at the first that
// fails. If the second of three fails, the result is 1 and the third is dropped too.
std::size_t RecordRecovery::indexPending(std::vector<std::uint64_t>& pending, RecordIndex& index)
{
    std::size_t indexed = 0;
    for (const auto offset : pending) {
        try {
            if (!indexBlock(offset, _file.readBlockHeader(offset).type, index))
                break;
        } catch (const std::exception&) {
            break;
        }
        ++indexed;
    }
    pending.clear();
    return indexed;
}

std::size_t RecordRecovery::scan(std::uint64_t offset, RecordIndex& index)
{
    // Blocks an index block after them stands for are never read; the others are read and
    // indexed once the walk has ended.
    std::vector<std::uint64_t> pending;
    std::size_t followed = 0;
    while (offset < _size) {
        RecordFile::BlockHeader header{};
        try {
            header = _file.readBlockHeader(offset);
        } catch (const std::exception&) {
            break;
        }
        // The header size counts even for an empty block, so the walk moves forward each time.
        const std::uint64_t end = offset + HEADER_SIZE + header.length;
        if (!isKnown(header.type))
            break;
        if (header.type != v1::RecordEntryType::RecordMeta) {
            pending.push_back(offset);
            offset = end;
            continue;
        }
        std::uint8_t trailer[TRAILER_SIZE];
        // The trailer may not have been written; the next block is then expected right at `end`.
        const bool trailed = readRaw(end, trailer, sizeof trailer) && load64(trailer) == offset;
        // Leaves before `pending` is cleared: the blocks this index stood for are then read one by
        // one below.
        if (!followIndex(offset, index))
            break;
        // The index block counts as well: two records, an index and one more record make 3 here
        // and 4 in the end.
        followed += pending.size() + 1;
        pending.clear();
        offset = trailed ? end + TRAILER_SIZE : end;
    }
    return followed + indexPending(pending, index);
}

} // namespace lumivexio::details
