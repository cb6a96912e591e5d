// The typed blocks of RecordFile: schema tables packed into blocks and read back.
#include "lumivex/net/record/RecordFile.h"

#include "replication/serialization/BufferCheck.h"

namespace lumivex::net {
namespace {

// The smallest finished FlatBuffer: root offset, vtable and an empty table.
constexpr std::uint64_t MIN_FLATBUFFER = 12;

} // namespace

template <class Table>
const Table* RecordFile::getVerifiedTableRoot(const std::uint8_t* data, std::uint64_t length)
{
    const auto size = static_cast<std::size_t>(length);
    flatbuffers::Verifier verifier(data, size, netrep::serialization::verifierOptions(size));
    // The null and size tests come first, so a payload of 11 bytes is refused before the verifier
    // reads it. The nullptr means no file identifier is asked for: that the payload is the right
    // kind of table rests on the block type compared in readBlob.
    if (data && length >= MIN_FLATBUFFER && length < FLATBUFFERS_MAX_BUFFER_SIZE
        && verifier.VerifyBuffer<Table>(nullptr))
        return flatbuffers::GetRoot<Table>(data);
    const std::string name = Table::GetFullyQualifiedName();
    _error = _verifyFlatbuffers ? "Fail to verify flatbuffer " + name : "Flatbuffer " + name + " reaches outside its block";
    return nullptr;
}

// The object's `TableType` supplies the matching Pack function, so a caller names only the block
// type. It has to be the one the corresponding read expects, or readBlob refuses the block.
template <RecordFile::Type BlockType, class Object>
std::int64_t RecordFile::writeBlockT(const Object& object)
{
    // 1024 is only the starting size; the builder grows as needed.
    flatbuffers::FlatBufferBuilder builder(1024);
    builder.Finish(Object::TableType::Pack(builder, &object));
    // The bytes belong to the builder, so they must be written before it goes out of scope.
    return writeBlock(BlockType, builder.GetBufferPointer(), builder.GetSize());
}

template <class Table>
bool RecordFile::readFbs(std::uint64_t offset, Type type, const Table*& table, Bytes& buffer)
{
    _error.clear();
    // Freeing the buffer would leave a `table` from an earlier read dangling, so both are reset
    // together before anything can fail.
    buffer.reset();
    table = nullptr;
    std::uint32_t length = 0;
    if (!readBlob(offset, type, buffer, length))
        return false;
    // The result is a view into `buffer`, not a copy. When verification fails there is no pointer
    // into the payload, and it can be released at once.
    table = getVerifiedTableRoot<Table>(buffer.get(), length);
    if (!table)
        buffer.reset();
    return table != nullptr;
}

template <class Object>
bool RecordFile::readT(std::uint64_t offset, Type type, Object& object)
{
    using Table = typename Object::TableType;
    _error.clear();
    // A local buffer is enough here, because unpacking copies the contents into the object, which
    // then lives on without the payload.
    Bytes buffer;
    std::uint32_t length = 0;
    if (!readBlob(offset, type, buffer, length))
        return false;
    const auto* table = getVerifiedTableRoot<Table>(buffer.get(), length);
    if (!table)
        return false;
    // UnPackTo leaves absent strings, structs and sub-records as they were: start from a fresh
    // record so nothing of an earlier read stays.
    object = Object();
    table->UnPackTo(&object);
    return true;
}

std::int64_t RecordFile::write(const fbs::DeviceT& device) { return writeBlockT<Type::Device>(device); }
std::int64_t RecordFile::write(const fbs::DeviceFrameT& frame) { return writeBlockT<Type::Frame>(frame); }
// The offset returned here is what writeMetaOffset has to store at the end of the file, so that
// readMetaOffset can lead a reader back to this block.
std::int64_t RecordFile::write(const fbs::RecordMetaT& meta) { return writeBlockT<Type::RecordMeta>(meta); }
std::int64_t RecordFile::write(const fbs::ImuBeaconT& beacon) { return writeBlockT<Type::ImuBeacon>(beacon); }
std::int64_t RecordFile::write(const fbs::ActionAreaT& area) { return writeBlockT<Type::ActionArea>(area); }

std::int64_t RecordFile::write(const fbs::AnnotatedTrackerMeasureT& measure)
{
    return writeBlockT<Type::AnnotatedTracker>(measure);
}

std::int64_t RecordFile::write(const fbs::DetectionBoundingBoxT& box)
{
    return writeBlockT<Type::DetectionBoundingBox>(box);
}

std::int64_t RecordFile::write(const fbs::AnnotatedTrackerMetaT& meta)
{
    return writeBlockT<Type::AnnotatedTrackerMeta>(meta);
}

std::int64_t RecordFile::write(const fbs::DepthMapFrameT& depthMap) { return writeBlockT<Type::DepthMap>(depthMap); }

// The frame serialises itself into the builder instead of passing through a schema object. The
// block type is the same as for fbs::DeviceFrameT, so both kinds are read back the same way.
std::int64_t RecordFile::write(const DeviceFrame& frame)
{
    flatbuffers::FlatBufferBuilder builder(1024);
    builder.Finish(frame.write(builder));
    return writeBlock(Type::Frame, builder.GetBufferPointer(), builder.GetSize());
}

// `Table` is deduced from the pointer argument, so this overload and its siblings add only the
// block type. The caller must keep `buffer` for as long as it uses `table`.
bool RecordFile::read(std::uint64_t offset, const fbs::Device*& table, Bytes& buffer)
{
    return readFbs(offset, Type::Device, table, buffer);
}

bool RecordFile::read(std::uint64_t offset, const fbs::ImuBeacon*& table, Bytes& buffer)
{
    return readFbs(offset, Type::ImuBeacon, table, buffer);
}

bool RecordFile::read(std::uint64_t offset, const fbs::ActionArea*& table, Bytes& buffer)
{
    return readFbs(offset, Type::ActionArea, table, buffer);
}

bool RecordFile::read(std::uint64_t offset, const fbs::AnnotatedTrackerMeasure*& table, Bytes& buffer)
{
    return readFbs(offset, Type::AnnotatedTracker, table, buffer);
}

bool RecordFile::read(std::uint64_t offset, const fbs::DetectionBoundingBox*& table, Bytes& buffer)
{
    return readFbs(offset, Type::DetectionBoundingBox, table, buffer);
}

bool RecordFile::read(std::uint64_t offset, const fbs::AnnotatedTrackerMeta*& table, Bytes& buffer)
{
    return readFbs(offset, Type::AnnotatedTrackerMeta, table, buffer);
}

bool RecordFile::read(std::uint64_t offset, const fbs::DepthMapFrame*& table, Bytes& buffer)
{
    return readFbs(offset, Type::DepthMap, table, buffer);
}

// The overloads taking an object suit data that must outlive its payload. The record meta can be
// read only in this form; it has no zero-copy overload.
bool RecordFile::read(std::uint64_t offset, fbs::DeviceT& device) { return readT(offset, Type::Device, device); }
bool RecordFile::read(std::uint64_t offset, fbs::RecordMetaT& meta) { return readT(offset, Type::RecordMeta, meta); }
bool RecordFile::read(std::uint64_t offset, fbs::ImuBeaconT& beacon) { return readT(offset, Type::ImuBeacon, beacon); }
bool RecordFile::read(std::uint64_t offset, fbs::ActionAreaT& area) { return readT(offset, Type::ActionArea, area); }

bool RecordFile::read(std::uint64_t offset, fbs::AnnotatedTrackerMeasureT& measure)
{
    return readT(offset, Type::AnnotatedTracker, measure);
}

bool RecordFile::read(std::uint64_t offset, fbs::DetectionBoundingBoxT& box)
{
    return readT(offset, Type::DetectionBoundingBox, box);
}

bool RecordFile::read(std::uint64_t offset, fbs::AnnotatedTrackerMetaT& meta)
{
    return readT(offset, Type::AnnotatedTrackerMeta, meta);
}

bool RecordFile::read(std::uint64_t offset, fbs::DepthMapFrameT& depthMap)
{
    return readT(offset, Type::DepthMap, depthMap);
}

bool RecordFile::read(std::uint64_t offset, DeviceFrame& frame)
{
    _error.clear();
    SharedPacket packet;
    const auto fromPool = [&](std::uint32_t length) {
        auto recycled = _packetPool.make(static_cast<std::size_t>(length));
        // Keeps the packet held after the callback returns, so the pool can't reuse it between the
        // payload's read and its parsing.
        packet = recycled;
        return recycled->buffer();
    };
    // Parsing starts only once the payload is in and its CRC, if enabled, matches; an earlier
    // failure leaves `frame` untouched.
    return readBlob(offset, Type::Frame, fromPool) && verifyAndReadFromBuffer(packet, frame);
}

// Works on any packet that holds a serialised frame, not only on one from the pool. The packet
// must not be null, as it is dereferenced at once.
bool RecordFile::verifyAndReadFromBuffer(const SharedPacket& packet, DeviceFrame& frame)
{
    const auto* table = getVerifiedTableRoot<fbs::DeviceFrame>(packet->buffer(), packet->length());
    if (!table)
        return false;
    // The table points into the packet, so the two are handed over together. The frame can still
    // refuse a payload that passed verification, and that case gets its own text.
    if (!frame.read(table, packet)) {
        _error = "Fail to deserialize " + std::string(fbs::DeviceFrame::GetFullyQualifiedName())
            + " from shared flatbuffer";
        return false;
    }
    return true;
}

} // namespace lumivex::net
