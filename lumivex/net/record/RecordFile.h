#pragma once

#include "lumivex/net/DeviceFrame.h"
#include "lumivex/net/Packet.h"
#include "lumivex/net/TRecycledPacket.h"
#include "lumivex/net/fbs/Record_generated.h"

#include "common/recycler/Circular.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace lumivex::net {

// One file of the older record format: blocks of a 12-byte header (type, payload length,
// CRC-32/MPEG-2 of the payload) and one FlatBuffer each, ending with the 8-byte offset of the
// record meta block. Raw, header and block I/O at the stream position, typed blocks packed from
// and read into the schema tables, device frames read into recycled packets. Nothing throws:
// every operation answers with its result and leaves the reason of a failure in `error`.
// One thread at a time.
class RecordFile {
public:
    enum class Type : std::uint32_t {
        Unknown = 0,
        Device = 1,
        Frame = 2,
        MetaOffset = 3,
        RecordMeta = 4,
        ImuBeacon = 5,
        ActionArea = 6,
        AnnotatedTracker = 7,
        DetectionBoundingBox = 8,
        AnnotatedTrackerMeta = 9,
        DepthMap = 10,
    };

    enum class OpenMode : std::uint32_t { None = 0, Read = 1, Write = 2, ReadWrite = 3, Append = 4 };

    struct Header {
        Type type = Type::Unknown;
        std::uint32_t length = 0;
        std::uint32_t crc = 0;
    };
    static constexpr std::uint64_t HEADER_SIZE = 12;
    static constexpr std::uint64_t TRAILER_SIZE = 8;
    // Longer payloads are refused as corrupt before anything is allocated for them.
    static constexpr std::uint32_t MAX_PAYLOAD_LENGTH = 0x7FFFFFFE;

    using MakeBuffer = std::function<std::uint8_t*(std::uint32_t length)>;
    using Bytes = std::unique_ptr<std::uint8_t[]>;
    using PacketPool = recycler::Circular<TRecycledPacket<Packet>, 16>;

    RecordFile() = default;
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    bool open(const std::string& path, OpenMode mode);
    bool close();
    bool isOpen() const { return _stream.is_open(); }
    // True when the path can be opened for reading.
    static bool exists(const std::string& path);

    const std::string& fileName() const { return _fileName; }
    const std::string& error() const { return _error; }
    // The file's length at open plus every byte written since; 0 when closed.
    std::uint64_t size() const { return _size; }
    OpenMode mode() const { return _mode; }
    std::uint64_t pos();
    bool seek(std::uint64_t offset);
    bool isSizeValid() const { return _size > 48; }
    bool isModeRead() const;
    bool isModeWrite() const;
    bool checkReadAllowed();
    bool checkWriteAllowed();
    void setErrorWrongMode();
    void setErrorFileNotOpen();

    // Both on by default. With FlatBuffers verification off a payload is still checked to lie
    // within its block (a bounds check cannot be skipped on outside bytes); only the text of a
    // failure differs.
    bool verifyCrc() const { return _verifyCrc; }
    void setVerifyCrc(bool verify) { _verifyCrc = verify; }
    bool verifyFlatbuffers() const { return _verifyFlatbuffers; }
    void setVerifyFlatbuffers(bool verify) { _verifyFlatbuffers = verify; }

    bool write(const std::uint8_t* data, std::uint64_t length);
    bool write(const Header& header);
    // The block's offset, or -1.
    std::int64_t writeBlock(Type type, const std::uint8_t* data, std::uint64_t length);
    bool writeU32(std::uint32_t value);
    bool writeU64(std::uint64_t value);
    bool writeMetaOffset(std::int64_t offset) { return writeU64(static_cast<std::uint64_t>(offset)); }

    bool read(std::uint8_t* data, std::uint64_t length);
    // All fields 0 when the header cannot be read.
    Header readHeader();
    bool read(std::uint64_t offset, Header& header);
    std::uint32_t readU32();
    std::uint64_t readU64();
    // 0 on failure, with the reason in `error`.
    std::uint64_t readMetaOffset();
    // Checks length, then type, before asking `makeBuffer` for the payload's storage; then the
    // CRC when enabled.
    bool readBlob(std::uint64_t offset, Type expected, const MakeBuffer& makeBuffer);
    bool readBlob(std::uint64_t offset, Type expected, Bytes& buffer, std::uint32_t& length);

    // Typed blocks, written at the stream position; each returns the block's offset or -1.
    std::int64_t write(const fbs::DeviceT& device);
    std::int64_t write(const DeviceFrame& frame);
    std::int64_t write(const fbs::DeviceFrameT& frame);
    std::int64_t write(const fbs::RecordMetaT& meta);
    std::int64_t write(const fbs::ImuBeaconT& beacon);
    std::int64_t write(const fbs::ActionAreaT& area);
    std::int64_t write(const fbs::AnnotatedTrackerMeasureT& measure);
    std::int64_t write(const fbs::DetectionBoundingBoxT& box);
    std::int64_t write(const fbs::AnnotatedTrackerMetaT& meta);
    std::int64_t write(const fbs::DepthMapFrameT& depthMap);

    // Zero-copy reads: `table` points into `buffer`, valid while the caller keeps it. On failure
    // `table` is null and `buffer` empty, unless the payload read or its CRC failed.
    bool read(std::uint64_t offset, const fbs::Device*& table, Bytes& buffer);
    bool read(std::uint64_t offset, const fbs::ImuBeacon*& table, Bytes& buffer);
    bool read(std::uint64_t offset, const fbs::ActionArea*& table, Bytes& buffer);
    bool read(std::uint64_t offset, const fbs::AnnotatedTrackerMeasure*& table, Bytes& buffer);
    bool read(std::uint64_t offset, const fbs::DetectionBoundingBox*& table, Bytes& buffer);
    bool read(std::uint64_t offset, const fbs::AnnotatedTrackerMeta*& table, Bytes& buffer);
    bool read(std::uint64_t offset, const fbs::DepthMapFrame*& table, Bytes& buffer);

    // Object reads: the object is changed only on success.
    bool read(std::uint64_t offset, fbs::DeviceT& device);
    bool read(std::uint64_t offset, fbs::RecordMetaT& meta);
    bool read(std::uint64_t offset, fbs::ImuBeaconT& beacon);
    bool read(std::uint64_t offset, fbs::ActionAreaT& area);
    bool read(std::uint64_t offset, fbs::AnnotatedTrackerMeasureT& measure);
    bool read(std::uint64_t offset, fbs::DetectionBoundingBoxT& box);
    bool read(std::uint64_t offset, fbs::AnnotatedTrackerMetaT& meta);
    bool read(std::uint64_t offset, fbs::DepthMapFrameT& depthMap);

    // The payload goes into a packet of the pool, which the frame's camera frames then share
    // for their pixels; a packet is reused only once nothing else holds it.
    bool read(std::uint64_t offset, DeviceFrame& frame);
    bool verifyAndReadFromBuffer(const SharedPacket& packet, DeviceFrame& frame);

    const PacketPool& packetPool() const { return _packetPool; }

    static std::string to_hex(std::uint64_t value);
    static std::string_view to_string(Type type);
    static std::string_view to_string(OpenMode mode);

private:
    // The root table of a payload, verified, or null with the reason in `error`.
    template <class Table>
    const Table* getVerifiedTableRoot(const std::uint8_t* data, std::uint64_t length);
    template <class Table>
    bool readFbs(std::uint64_t offset, Type type, const Table*& table, Bytes& buffer);
    template <class Object>
    bool readT(std::uint64_t offset, Type type, Object& object);
    template <Type BlockType, class Object>
    std::int64_t writeBlockT(const Object& object);

    // The mode test comes first: a file never opened is in the wrong mode.
    bool checkAllowed(bool modeAllows);
    void setStreamError(std::string text);

    std::string _fileName;
    std::uint64_t _size = 0;
    OpenMode _mode = OpenMode::None;
    std::string _error;
    bool _verifyCrc = true;
    bool _verifyFlatbuffers = true;
    std::fstream _stream;
    PacketPool _packetPool;
};

} // namespace lumivex::net
