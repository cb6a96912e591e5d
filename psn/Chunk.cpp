/*
 * Keeps a tree of chunks and converts it to and from bytes, where a chunk holds either sub-chunks
 * or binary data of its own. serialize() checks the total size once, then write() recurses and
 * fills in the headers afterwards. deserialize() expects the chunk's own header fields to be set
 * already and works through a queue, letting inflateFromId() create the children and
 * deserializeBinaryData() read the leaves. Failures come back as result codes, and some are also
 * recorded on the chunk concerned.
 */
#include "psn/Chunk.h"

#include "psn/ChunkHeader.h"
#include "psn/UnknownChunk.h"

#include <fmt/format.h>

#include <algorithm>

namespace psn {

namespace {

// A chunk waiting to be read: its data position, the end of the bytes its sub-chunk headers may
// lie in, and a reference that keeps a child its parent refused alive until it is read.
struct PendingRead {
    // Offset of the chunk's data in the buffer, just past its header.
    std::size_t position;
    std::size_t end;
    Chunk* chunk;
    std::shared_ptr<Chunk> holder;
};

// The reading queue, kept per thread so a warm re-read allocates nothing; emptied (references
// dropped) when a read ends, so recycled chunks are free again.
class ReadQueue {
public:
    // The storage is shared by the whole thread, so one queue may be in use at a time: a second
    // one would clear the first one's entries. Hooks called during deserialize() must not start
    // another read on the same thread.
    ReadQueue()
        : _entries(storage())
    {
        _entries.clear();
    }
    ~ReadQueue() { _entries.clear(); }
    ReadQueue(const ReadQueue&) = delete;
    ReadQueue& operator=(const ReadQueue&) = delete;

    // May reallocate, which invalidates references obtained from operator[]; callers copy what
    // they need before pushing.
    void push(PendingRead entry) { _entries.push_back(std::move(entry)); }
    std::size_t size() const { return _entries.size(); }
    const PendingRead& operator[](std::size_t i) const { return _entries[i]; }

private:
    static std::vector<PendingRead>& storage()
    {
        thread_local std::vector<PendingRead> entries;
        return entries;
    }
    std::vector<PendingRead>& _entries;
};

} // namespace

Chunk::Chunk(std::uint16_t id)
    : Chunk(id, 0, false)
{
}

// These three values mirror a header as it was read. Writing does not use the length or the flag
// but works them out from the contents.
Chunk::Chunk(std::uint16_t id, std::uint16_t dataLen, bool hasSubChunk)
    : _id(id)
    , _dataLen(dataLen)
    , _hasSubChunk(hasSubChunk)
{
}

Chunk::~Chunk() = default;

// The limit is tested before the id, so a full chunk answers TOO_MANY_CHUNKS even for a duplicate.
int Chunk::appendChunk(std::shared_ptr<Chunk> chunk)
{
    if (!chunk)
        return NULLPTR;
    if (_subChunks.size() >= MAX_SUB_CHUNKS)
        return TOO_MANY_CHUNKS;
    // Copied out first, because reading the id in the same call that moves the pointer would
    // depend on evaluation order.
    const auto id = chunk->id();
    return _subChunks.insert(id, std::move(chunk)) ? OK : ALREADY_EXISTS;
}

int Chunk::removeChunk(Chunk* chunk)
{
    if (!chunk)
        return NULLPTR;
    // The child is looked up by id. The id is kept in a local because erasing may destroy the
    // chunk.
    const auto id = chunk->id();
    if (!_subChunks.find(id))
        return NOT_FOUND;
    // Runs before the erase, while the child is still in the map.
    onRemoveChunk(chunk);
    _subChunks.erase(id);
    return OK;
}

// onRemoveChunk() is still called here; an override can ask notifiesOnRemove() to learn that it
// should stay quiet. The flag ends up true whatever the result.
int Chunk::removeChunkProtected(Chunk* chunk)
{
    _notifyOnRemove = false;
    const auto result = removeChunk(chunk);
    _notifyOnRemove = true;
    return result;
}

// Drops the children without calling onRemoveChunk().
void Chunk::eraseSubChunks()
{
    _subChunks.clear();
}

void Chunk::onRemoveChunk(Chunk*)
{
}

bool Chunk::notifiesOnRemove() const
{
    return _notifyOnRemove;
}

void Chunk::reset()
{
    _id = defaultId();
    _dataLen = 0;
    _hasSubChunk = false;
    _errors = 0;
    _subChunks.clear();
}

void Chunk::reset(std::uint16_t id, std::uint16_t dataLen, bool hasSubChunk)
{
    // Must come first, since it puts back the default id and clears the length and the flag.
    reset();
    _id = id;
    _dataLen = dataLen;
    _hasSubChunk = hasSubChunk;
}

// Children take precedence: once there is one, the chunk's own binary data is not counted. Two
// children with 6 and 10 data bytes give 16 plus two headers, and one more header if withHeader is
// set.
std::uint16_t Chunk::size(bool withHeader) const
{
    std::size_t data = 0;
    if (_subChunks.empty()) {
        data = binaryDataSize();
    } else {
        for (const auto& [id, chunk] : _subChunks) {
            const auto sub = chunk->size(true);
            if (sub > MAX_DATA_SIZE || data + sub > MAX_DATA_SIZE)
                return INVALID_SIZE;
            data += sub;
        }
    }
    // Clamped before the cast, as a sum of 65536 would otherwise turn into 0.
    return std::uint16_t(std::min<std::size_t>(data + (withHeader ? HEADER_SIZE : 0), INVALID_SIZE));
}

std::vector<std::uint8_t> Chunk::makeBuffer() const
{
    return std::vector<std::uint8_t>(size(true), 0);
}

int Chunk::serialize(std::uint8_t* buffer, std::size_t length, std::size_t offset) const
{
    if (offset > MAX_OFFSET)
        return OUT_OF_RANGE;
    // Checking the whole tree here lets write() place headers without further tests. With length
    // 20 and offset 4, header and data together may take 16 bytes.
    const std::size_t dataSize = size(false);
    if (dataSize > MAX_DATA_LENGTH || offset + HEADER_SIZE + dataSize > length)
        return BAD_SIZE;
    std::size_t end = 0;
    return write(buffer, length, offset, end);
}

// Depth-first: the bytes are those of a breadth-first walk (children follow their parent's
// header in id order either way), and each header is written once its data is, so every size
// is taken once.
int Chunk::write(std::uint8_t* buffer, std::size_t length, std::size_t position, std::size_t& end) const
{
    const auto data = position + HEADER_SIZE;
    const bool hasSubChunks = !_subChunks.empty();
    end = data;
    if (!hasSubChunks) {
        const auto result = serializeBinaryData(buffer, length, data);
        if (result != OK)
            return result;
        // binaryDataSize() must match what serializeBinaryData() wrote, or the next chunk starts
        // at the wrong place.
        end += binaryDataSize();
    }
    // The start position is passed by value and end by reference, so each child starts where the
    // previous one stopped and moves end past itself.
    for (const auto& [id, chunk] : _subChunks) {
        const auto result = chunk->write(buffer, length, end, end);
        if (result != OK)
            return result;
    }
    ChunkHeader { _id, std::uint16_t(end - data), hasSubChunks }.write(buffer + position);
    return OK;
}

int Chunk::serialize(const Chunk& chunk, std::uint8_t* buffer, std::size_t length, std::size_t offset)
{
    return chunk.serialize(buffer, length, offset);
}

// offset points at the data, not at the header, and _dataLen must be set beforehand. Existing
// children are dropped even when the offset is refused; a later failure leaves a partly built
// tree.
int Chunk::deserialize(const std::uint8_t* buffer, std::size_t length, std::size_t offset)
{
    eraseSubChunks();
    if (offset > MAX_OFFSET)
        return OUT_OF_RANGE;

    ReadQueue queue;
    queue.push({ offset, std::min(offset + _dataLen, length), this, nullptr });
    // The size is read again on each pass because the loop adds children to the queue, so the tree
    // is read level by level.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const auto position = queue[next].position;
        const auto end = queue[next].end;
        Chunk* chunk = queue[next].chunk;
        if (!chunk->_hasSubChunk) {
            const auto result = chunk->deserializeBinaryData(buffer, length, position);
            if (result != OK)
                return result;
            continue;
        }
        // Trailing bytes too few for a header are ignored. Each pass advances by at least a
        // header, so a child of length 0 cannot stall the loop.
        for (auto header = position; header + HEADER_SIZE <= end;) {
            const auto [id, dataLen, hasSubChunk] = ChunkHeader::read(buffer + header);
            auto child = chunk->inflateFromId(id, dataLen, hasSubChunk);
            if (!child) {
                chunk->addError(SUBCHUNK_NOT_CREATED);
                return FAILED;
            }
            const auto childData = header + HEADER_SIZE;
            Chunk* raw = child.get();
            // A child's range is cut to its parent's. With end 40, childData 30 and dataLen 50,
            // the child gets end 40, and the next header position of 80 ends the loop.
            queue.push({ childData, std::min(childData + dataLen, end), raw, std::move(child) });
            header = childData + dataLen;
        }
    }
    return OK;
}

int Chunk::deserialize(Chunk& chunk, const std::uint8_t* buffer, std::size_t length, std::size_t offset)
{
    return chunk.deserialize(buffer, length, offset);
}

bool Chunk::isEquals(const Chunk* other) const
{
    // The child counts must match before std::equal runs, since it reads as many entries from the
    // other map as this one has.
    if (!other || other->_id != _id || other->size(true) != size(true)
        || other->_subChunks.size() != _subChunks.size())
        return false;
    return std::equal(_subChunks.begin(), _subChunks.end(), other->_subChunks.begin(),
        [](const auto& mine, const auto& theirs) { return mine.second->isEquals(theirs.second.get()); });
}

void Chunk::setIsValid()
{
    for (const auto& [id, chunk] : _subChunks)
        chunk->setIsValid();
    setBinaryDataValid();
}

bool Chunk::isValid() const
{
    for (const auto& [id, chunk] : _subChunks) {
        if (!chunk->isValid())
            return false;
    }
    return isBinaryDataValid();
}

// With computed set, length and flag come from the current contents, otherwise from the last
// header. A new chunk given one child shows hasSubChunk true in the first case and false in the
// second.
std::string Chunk::dump(bool computed, int indent) const
{
    const auto margin = indentation(indent);
    const auto dataLen = computed ? size(false) : _dataLen;
    const bool hasSubChunk = computed ? !_subChunks.empty() : _hasSubChunk;
    auto text = fmt::format("{}{} ( id=0x{:x}, dataLen={}, hasSubChunk={} )\n{}{{\n{}\n", margin, packetName(),
        _id, dataLen, hasSubChunk, margin, dumpBinaryData(computed, indent + 1));
    for (const auto& [id, chunk] : _subChunks) {
        text += chunk->dump(computed, indent + 1);
        text += '\n';
    }
    text += margin;
    text += '}';
    return text;
}

int Chunk::serializeBinaryData(std::uint8_t*, std::size_t, std::size_t) const
{
    return OK;
}

std::shared_ptr<Chunk> Chunk::inflateFromId(std::uint16_t id, std::uint16_t dataLen, bool hasSubChunk)
{
    auto chunk = std::make_shared<UnknownChunk>(id, dataLen, hasSubChunk);
    // The result is ignored: a child refused for a duplicate id is still returned, read by
    // deserialize() and released with the queue.
    appendChunk(chunk);
    return chunk;
}

int Chunk::deserializeBinaryData(const std::uint8_t*, std::size_t, std::size_t)
{
    return OK;
}

std::string Chunk::dumpBinaryData(bool, int) const
{
    return {};
}

// end is the number of data bytes needed, counted from position. Needing 12 with _dataLen 8 gives
// BAD_SIZE; with _dataLen 12, position 10 and length 20, the 22 bytes required give OUT_OF_RANGE.
int Chunk::checkReadable(std::size_t length, std::size_t position, std::size_t end)
{
    if (_dataLen < end) {
        addError(DATA_LENGTH_TOO_SHORT);
        return BAD_SIZE;
    }
    if (length < position + end) {
        addError(DATA_TRUNCATED);
        return OUT_OF_RANGE;
    }
    return OK;
}

std::string Chunk::indentation(int indent)
{
    // Two spaces per level. A negative indent becomes 0, as casting it to size_t would ask for a
    // huge string.
    return std::string(std::size_t(std::max(indent, 0)) * 2, ' ');
}

const char* Chunk::validityMarker(bool computed, bool read)
{
    if (computed)
        return "";
    return read ? "(valid)" : "(not valid)";
}

} // namespace psn
