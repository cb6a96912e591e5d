#pragma once

#include "lumivexio/CameraFramePacking.h"
#include "lumivexio/OpenMode.h"
#include "lumivexio/RecordKind.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <gsl/span>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace lumivexio {

// The block layer of a record file: 12-byte headers {type, length, CRC} in front of
// FlatBuffers payloads, all little-endian, appended at the end of the file. Every failure
// is an exception. One thread at a time.
class RecordFilePrivate {
public:
    using MakeBuffer = std::function<std::uint8_t*(std::uint64_t length)>;

    static constexpr std::uint64_t HEADER_SIZE = 12;
    // No FlatBuffer is larger, and the verifier asserts on anything larger.
    static constexpr std::uint64_t MAX_PAYLOAD = 0x7FFFFFFEu;

    struct Header {
        v1::RecordEntryType type;
        std::uint32_t length;
        std::uint32_t crc;
    };

    void open(std::string_view path, OpenMode openMode);
    void close();
    bool isOpen() const { return stream.is_open(); }

    std::uint64_t pos();
    void seek(std::uint64_t offset);
    void read(void* data, std::uint64_t count);
    void write(const void* data, std::uint64_t count);
    void flush();
    // Mode and open checks of every read and write.
    void requireReadable() const;
    void requireWritable() const;

    // Appends one block; returns the offset of its header.
    std::int64_t writeBlock(v1::RecordEntryType type, const std::uint8_t* data, std::uint64_t length);
    // The same with a payload given in pieces, written one after the other.
    std::int64_t writeBlock(v1::RecordEntryType type, std::initializer_list<gsl::span<const std::uint8_t>> pieces);
    template <class T>
    std::int64_t writeBlockT(const T& object);
    // A camera frame block whose samples go from where they are to the file, never copied.
    std::int64_t writeCameraFrame(const v1::CameraFrameT& frame, const CameraFrameSamples& samples);

    // Reads the header at `offset` and refuses a length the file cannot hold.
    Header readHeader(std::uint64_t offset);
    // Reads and checks the block at `offset` into the buffer `makeBuffer` returns for its length.
    void readBlob(std::uint64_t offset, v1::RecordEntryType expected, const MakeBuffer& makeBuffer);
    // The same into `buffer`, resized to the payload length.
    void readBlob(std::uint64_t offset, v1::RecordEntryType expected, std::vector<std::uint8_t>& buffer);

    template <class Table>
    const Table* getVerifiedTableRoot(const std::uint8_t* data, std::uint64_t length) const;
    template <class T>
    void readT(std::uint64_t offset, v1::RecordEntryType expected, T& object);

    // "[0x" + lower-case hexadecimal + "]"
    static std::string toHex(std::uint64_t value);
    // The enumerator's name, or the value in hexadecimal when it has none.
    static std::string typeName(v1::RecordEntryType type);

    std::fstream stream;
    std::uint64_t size = 0;
    OpenMode mode = OpenMode::None;
    bool verifyCrc = true;
    bool verifyFlatbuffers = true;
    std::vector<std::uint8_t> payload;

private:
    // Bounds are always checked, also with verification off.
    flatbuffers::Verifier::Options verifierOptions(std::uint64_t length) const;
    [[noreturn]] static void fail(const std::string& text);

    flatbuffers::FlatBufferBuilder _builder{1024};
    // The position is the end of the file: the last move was a block write.
    bool _atEnd = false;
};

template <class T>
std::int64_t RecordFilePrivate::writeBlockT(const T& object)
{
    using Table = typename T::TableType;
    if constexpr (std::is_same_v<T, v1::CameraFrameT>) {
        if (const auto samples = details::CameraFramePacking::samplesOf(object))
            return writeCameraFrame(object, *samples);
    }
    _builder.Clear();
    _builder.Finish(Table::Pack(_builder, &object));
    return writeBlock(RecordKind<Table>::type, _builder.GetBufferPointer(), _builder.GetSize());
}

template <class Table>
const Table* RecordFilePrivate::getVerifiedTableRoot(const std::uint8_t* data, std::uint64_t length) const
{
    // The smallest table is a root offset, an empty vtable and the table's vtable offset.
    constexpr std::uint64_t smallest = 12;
    bool valid = length >= smallest && length <= MAX_PAYLOAD;
    if (valid) {
        flatbuffers::Verifier verifier(data, length, verifierOptions(length));
        valid = verifier.VerifyBuffer<Table>(nullptr);
    }
    if (!valid)
        throw std::runtime_error(std::string("Fail to verify flatbuffer ") + Table::GetFullyQualifiedName()
            + ", #define FLATBUFFERS_DEBUG_VERIFICATION_FAILURE to know more in flatbuffers/verifier");
    const Table* root = flatbuffers::GetRoot<Table>(data);
    if (!root)
        throw std::runtime_error(std::string(Table::GetFullyQualifiedName()) + " flatbuffer is null");
    return root;
}

template <class T>
void RecordFilePrivate::readT(std::uint64_t offset, v1::RecordEntryType expected, T& object)
{
    object = T();
    readBlob(offset, expected, payload);
    getVerifiedTableRoot<typename T::TableType>(payload.data(), payload.size())->UnPackTo(&object);
}

} // namespace lumivexio
