#pragma once

#include "psn/ChunkMap.h"
#include "psn/Error.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace psn {

// One chunk of a PosiStageNet packet: a 32-bit little-endian header (id in bits 0-15, data
// length in bits 16-30, "has sub-chunks" in bit 31) followed by either its own binary data (a
// leaf) or a run of sub-chunks in ascending id order. Trees are used by one thread at a time;
// chunks are shared, recycled and never changed while someone else holds them (see the rings
// and caches of the parent kinds).
class Chunk {
public:
    using SubChunks = ChunkMap<Chunk>;

    static constexpr std::size_t HEADER_SIZE = 4;
    static constexpr std::size_t MAX_SUB_CHUNKS = 256;
    // Data of a chunk made of sub-chunks; so a packet is at most 1504 bytes.
    static constexpr std::uint16_t MAX_DATA_SIZE = 1500;
    // `size` of a tree over the limits.
    static constexpr std::uint16_t INVALID_SIZE = 0xFFFF;
    static constexpr std::size_t MAX_OFFSET = 0xFFFF;
    static constexpr std::uint16_t MAX_DATA_LENGTH = 0x7FFF;

    explicit Chunk(std::uint16_t id = 0);
    Chunk(std::uint16_t id, std::uint16_t dataLen, bool hasSubChunk);
    virtual ~Chunk();
    Chunk(const Chunk&) = delete;
    Chunk& operator=(const Chunk&) = delete;

    std::uint16_t id() const { return _id; }
    // As constructed or read; writing computes both from the tree.
    std::uint16_t dataLen() const { return _dataLen; }
    bool hasSubChunk() const { return _hasSubChunk; }
    std::uint32_t errors() const { return _errors; }
    void addError(ChunkError error) { _errors |= error; }

    const SubChunks& subChunks() const { return _subChunks; }
    std::size_t getSubChunkCount() const { return _subChunks.size(); }
    // Attaches under the chunk's own id; `dataLen` and `hasSubChunk` stay.
    int appendChunk(std::shared_ptr<Chunk> chunk);
    // Removes the sub-chunk filed under `chunk`'s id, after telling `onRemoveChunk`.
    int removeChunk(Chunk* chunk);
    // `removeChunk` with the remove notification off: for setters replacing their own child.
    int removeChunkProtected(Chunk* chunk);
    void eraseSubChunks();

    virtual void reset();
    // Prepares a received packet object for the next datagram.
    void reset(std::uint16_t id, std::uint16_t dataLen, bool hasSubChunk);

    // Serialised size, INVALID_SIZE when a chunk made of sub-chunks holds more than
    // MAX_DATA_SIZE bytes (anywhere in the tree).
    std::uint16_t size(bool withHeader) const;
    std::vector<std::uint8_t> makeBuffer() const;

    // Writes header and data from `offset`. A tree that does not fit the buffer, or whose data
    // its header can't carry (INVALID_SIZE included), is refused with BAD_SIZE and nothing is
    // written.
    int serialize(std::uint8_t* buffer, std::size_t length, std::size_t offset = 0) const;
    static int serialize(const Chunk& chunk, std::uint8_t* buffer, std::size_t length, std::size_t offset = 0);
    // Reads this chunk's data at `offset`; its own header was read by the caller and given to
    // the constructor or to `reset(id, dataLen, hasSubChunk)`. A chunk scans for sub-chunk
    // headers only within its own data, its parent's and the buffer, so a datagram of n bytes
    // yields at most (n - 4) / 4 chunks however it nests.
    int deserialize(const std::uint8_t* buffer, std::size_t length, std::size_t offset);
    static int deserialize(Chunk& chunk, const std::uint8_t* buffer, std::size_t length, std::size_t offset);

    // Same id, size and sub-chunk count, and sub-chunks equal pairwise; own data not compared.
    bool isEquals(const Chunk* other) const;
    void setIsValid();
    bool isValid() const;
    // `computed` prints the lengths and flags of the tree and hides the fields' read markers.
    std::string dump(bool computed, int indent) const;

    virtual std::uint16_t defaultId() const { return 0; }
    virtual std::string packetName() const { return "PSN_CHUNK"; }

    // A leaf's own data. Writing checks that its data fits the buffer (BAD_SIZE, with the
    // fields that fit written); reading records the errors of `checkReadable`.
    virtual std::uint16_t binaryDataSize() const { return 0; }
    virtual int serializeBinaryData(std::uint8_t* buffer, std::size_t length, std::size_t position) const;
    virtual int deserializeBinaryData(const std::uint8_t* buffer, std::size_t length, std::size_t position);
    virtual std::string dumpBinaryData(bool computed, int indent) const;
    virtual void setBinaryDataValid() { }
    virtual bool isBinaryDataValid() const { return true; }

protected:
    virtual void onRemoveChunk(Chunk* removed);
    // Gives the child that receives a received sub-chunk's data; the base makes an unknown
    // chunk and attaches it when it can.
    virtual std::shared_ptr<Chunk> inflateFromId(std::uint16_t id, std::uint16_t dataLen, bool hasSubChunk);

    // The reading check of a leaf field ending `end` bytes into the data at `position`:
    // BAD_SIZE when the declared length is shorter, OUT_OF_RANGE when the buffer is; the
    // matching error bit is recorded.
    int checkReadable(std::size_t length, std::size_t position, std::size_t end);
    // False while `removeChunkProtected` runs: the setter itself updates its typed member.
    bool notifiesOnRemove() const;
    static std::string indentation(int indent);
    static const char* validityMarker(bool computed, bool read);

private:
    int write(std::uint8_t* buffer, std::size_t length, std::size_t position, std::size_t& end) const;

    std::uint16_t _id;
    std::uint16_t _dataLen;
    bool _hasSubChunk;
    bool _notifyOnRemove = true;
    std::uint32_t _errors = 0;
    SubChunks _subChunks;
};

} // namespace psn
