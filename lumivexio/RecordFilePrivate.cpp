/*
 * Stores and fetches blocks through a single file stream. writeBlock computes the CRC, moves to
 * the end if needed and writes header and payload; readBlob checks the header, asks the caller for
 * a buffer of that length, fills it and compares the CRC. Both directions share size, which is the
 * offset of the next block as well as the bound for header lengths, and _atEnd, which tells an
 * append whether it can skip the seek. Stream state and errno are reset before a read, write, seek
 * or flush, so that an earlier failure isn't reported again.
 */
#include "lumivexio/RecordFilePrivate.h"

#include "lumivexio/Crc.h"
#include "lumivexio/ReadSizeOfFile.h"
#include "replication/serialization/BufferCheck.h"

#include <fmt/format.h>

#include <cerrno>
#include <limits>
#include <system_error>

namespace lumivexio {
namespace {

// The shifts fix the byte order whatever the machine's own: 0x01020304 is stored as 04 03 02 01.
void storeLittleEndian(std::uint8_t* out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t loadLittleEndian(const std::uint8_t* in)
{
    // Each byte is widened to 32 unsigned bits before its shift; a plain byte would be promoted to
    // int, where 0x80 << 24 doesn't fit.
    return std::uint32_t(in[0]) | std::uint32_t(in[1]) << 8 | std::uint32_t(in[2]) << 16 | std::uint32_t(in[3]) << 24;
}

// Write creates the file or empties an existing one. ReadWrite keeps the contents and, lacking
// trunc, fails to open a file that doesn't exist.
std::ios_base::openmode streamMode(OpenMode mode)
{
    switch (mode) {
    case OpenMode::Read:
        return std::ios::in | std::ios::binary;
    case OpenMode::Write:
        return std::ios::out | std::ios::trunc | std::ios::binary;
    case OpenMode::ReadWrite:
        return std::ios::in | std::ios::out | std::ios::binary;
    case OpenMode::None:
        break;
    }
    throw std::invalid_argument(std::string("Can't open file in ") + openModeName(mode));
}

} // namespace

// Callers set errno to 0 before the operation they check; otherwise a code left by some earlier
// call would be reported as the cause.
void RecordFilePrivate::fail(const std::string& text)
{
    // A short read leaves errno alone; it still is an input/output failure.
    const int code = errno != 0 ? errno : EIO;
    throw std::system_error(code, std::system_category(), text);
}

void RecordFilePrivate::open(std::string_view path, OpenMode openMode)
{
    close();
    // Worked out before the stream is touched, so a mode of None throws without opening anything.
    // The file that was open before is closed by then.
    const auto flags = streamMode(openMode);
    stream.clear();
    errno = 0;
    stream.open(std::string(path), flags);
    if (!stream.is_open()) {
        stream.clear();
        fail(std::string("Can't open file in ") + openModeName(openMode));
    }
    mode = openMode;
    // Measured once the stream is open, when Write mode has already emptied the file. In ReadWrite
    // mode this is where the first new block goes.
    size = details::readSizeOfFile(path);
    // The stream starts at offset 0, so the first append has to seek: in a file of 100 bytes it
    // would otherwise overwrite the first block.
    _atEnd = false;
}

void RecordFilePrivate::close()
{
    if (!stream.is_open())
        return;
    // A failed read before must not count as a failed close.
    stream.clear();
    errno = 0;
    if (mode == OpenMode::Write || mode == OpenMode::ReadWrite)
        stream.flush();
    const bool flushed = !stream.fail();
    // The file is released even when the flush failed; the exception comes only afterwards.
    stream.close();
    if (!flushed || stream.fail())
        fail("Fail to close");
    size = 0;
    mode = OpenMode::None;
    _atEnd = false;
}

std::uint64_t RecordFilePrivate::pos()
{
    if (!stream.is_open())
        return 0;
    errno = 0;
    // A file stream has one position for reading and writing, so tellg also tells where the next
    // write goes.
    const auto position = stream.tellg();
    if (position < 0)
        fail("Fail to tellg");
    return static_cast<std::uint64_t>(position);
}

void RecordFilePrivate::seek(std::uint64_t offset)
{
    // Reset before anything can fail, so that an append after a failed seek looks for the end
    // again.
    _atEnd = false;
    stream.clear();
    errno = 0;
    // The stream's offset type is signed, and a larger value would turn negative in the cast. No
    // system call has failed at this point, so errno is set by hand for fail to report.
    if (offset > static_cast<std::uint64_t>(std::numeric_limits<std::streamoff>::max())) {
        errno = EINVAL;
        fail("Fail to seek offset " + toHex(offset));
    }
    stream.seekg(static_cast<std::streamoff>(offset));
    if (stream.fail())
        fail("Fail to seek offset " + toHex(offset));
}

void RecordFilePrivate::requireReadable() const
{
    // A file that was closed has mode None, so it is refused here with the text about the mode,
    // not with the one about being open.
    if (mode != OpenMode::Read && mode != OpenMode::ReadWrite)
        throw std::runtime_error("File not opened in read mode");
    if (!stream.is_open())
        throw std::runtime_error("File not opened");
}

void RecordFilePrivate::requireWritable() const
{
    if (mode != OpenMode::Write && mode != OpenMode::ReadWrite)
        throw std::runtime_error("File not opened in write mode");
    if (!stream.is_open())
        throw std::runtime_error("File not opened");
}

void RecordFilePrivate::read(void* data, std::uint64_t count)
{
    requireReadable();
    _atEnd = false;
    stream.clear();
    errno = 0;
    stream.read(static_cast<char*>(data), static_cast<std::streamsize>(count));
    // The byte count is compared because a read that meets the end of the file still delivers what
    // was there; after the exception data may be partly filled.
    if (static_cast<std::uint64_t>(stream.gcount()) != count)
        fail(fmt::format("Fail to read {} bytes", count));
}

void RecordFilePrivate::write(const void* data, std::uint64_t count)
{
    requireWritable();
    stream.clear();
    errno = 0;
    stream.write(static_cast<const char*>(data), static_cast<std::streamsize>(count));
    if (stream.fail())
        fail(fmt::format("Fail to write {} bytes", count));
    // The count is added whatever the position, so size is right only as long as callers write at
    // the end of the file.
    size += count;
}

void RecordFilePrivate::flush()
{
    requireWritable();
    stream.clear();
    errno = 0;
    stream.flush();
    if (stream.fail())
        fail("Fail to flush");
}

std::int64_t RecordFilePrivate::writeBlock(v1::RecordEntryType type, const std::uint8_t* data, std::uint64_t length)
{
    return writeBlock(type, {gsl::span<const std::uint8_t>(data, length)});
}

std::int64_t RecordFilePrivate::writeBlock(
    v1::RecordEntryType type, std::initializer_list<gsl::span<const std::uint8_t>> pieces)
{
    requireWritable();
    // Summed in 64 bits, so that a payload too long for the header's 32-bit length field is
    // noticed instead of cut.
    std::uint64_t length = 0;
    for (const auto& piece : pieces)
        length += piece.size();
    if (length > std::numeric_limits<std::uint32_t>::max())
        throw std::runtime_error("Write of block > 4GB isn't supported");
    // The CRC of no bytes, continued piece by piece.
    std::uint32_t crc = details::Crc::compute(nullptr, 0);
    // Chaining gives the CRC of the pieces joined together, so a reader can't tell how the payload
    // was split. It has to be known before the first write, as the header precedes the payload.
    for (const auto& piece : pieces)
        crc = details::Crc::compute(piece.data(), piece.size(), crc);
    // Seeking flushes the stream's buffer: only done when a read moved the position.
    if (!_atEnd)
        seek(size);
    std::uint8_t header[HEADER_SIZE];
    storeLittleEndian(header, static_cast<std::uint32_t>(type));
    storeLittleEndian(header + 4, static_cast<std::uint32_t>(length));
    storeLittleEndian(header + 8, crc);
    // Taken before the writes raise size: in a file of 100 bytes, a payload of 20 gives offset 100
    // and a new size of 132.
    const auto offset = static_cast<std::int64_t>(size);
    // A failed write leaves the position unknown.
    _atEnd = false;
    write(header, sizeof header);
    for (const auto& piece : pieces)
        write(piece.data(), piece.size());
    // Set only once every piece is out. If a write throws, the flag stays false and the next block
    // seeks first.
    _atEnd = true;
    return offset;
}

std::int64_t RecordFilePrivate::writeCameraFrame(const v1::CameraFrameT& frame, const CameraFrameSamples& samples)
{
    // Packs into _builder, so it has to come before the span that views the builder's buffer.
    const details::CameraFramePacking packing(_builder, frame, samples);
    const gsl::span<const std::uint8_t> packed(_builder.GetBufferPointer(), _builder.GetSize());
    const auto bytes = static_cast<std::size_t>(samples.bytes());
    // The packed buffer spans the samples' range too, but those bytes are taken from samples.data
    // instead. With 1200 packed bytes and 1000 sample bytes at 64, the pieces are 64, 1000 and 136
    // bytes long, so offsets inside the FlatBuffer still hold.
    const auto before = packed.first(packing.samplesAt());
    const auto after = packed.subspan(packing.samplesAt() + bytes);
    return writeBlock(RecordKind<v1::CameraFrame>::type,
        {before, gsl::span<const std::uint8_t>(static_cast<const std::uint8_t*>(samples.data), bytes), after});
}

RecordFilePrivate::Header RecordFilePrivate::readHeader(std::uint64_t offset)
{
    requireReadable();
    seek(offset);
    std::uint8_t bytes[HEADER_SIZE];
    read(bytes, sizeof bytes);
    const Header header{static_cast<v1::RecordEntryType>(loadLittleEndian(bytes)), loadLittleEndian(bytes + 4),
        loadLittleEndian(bytes + 8)};

    // Checked before anything is allocated: a damaged header must not cost gigabytes.
    const std::uint64_t payloadStart = offset + HEADER_SIZE;
    const std::uint32_t length = header.length;
    // payloadStart is compared with size before the subtraction, which could wrap otherwise. In a
    // file of 100 bytes, a header at 80 ends at 92 and may announce at most 8 bytes.
    if (length == 0 || length > MAX_PAYLOAD || payloadStart > size || length > size - payloadStart)
        throw std::runtime_error("Read corrupted header with length " + toHex(length));
    return header;
}

void RecordFilePrivate::readBlob(std::uint64_t offset, v1::RecordEntryType expected, const MakeBuffer& makeBuffer)
{
    const auto [type, length, storedCrc] = readHeader(offset);
    if (type != expected)
        throw std::runtime_error(
            "Read corrupted header with type " + typeName(type) + ", expected type was " + typeName(expected));
    if (!makeBuffer)
        throw std::invalid_argument("Please provide a makeBuffer callback");
    std::uint8_t* buffer = makeBuffer(length);
    if (!buffer)
        throw std::runtime_error("Fail to create buffer to read");
    read(buffer, length);
    if (!verifyCrc)
        return;
    // The payload is already in the caller's buffer here, so after an exception its contents are
    // not to be used.
    const std::uint32_t computed = details::Crc::compute(buffer, length);
    if (computed != storedCrc)
        throw std::runtime_error("Flatbuffers " + typeName(type) + " have a wrong crc : " + toHex(storedCrc)
            + ", computed crc is : " + toHex(computed));
}

void RecordFilePrivate::readBlob(std::uint64_t offset, v1::RecordEntryType expected, std::vector<std::uint8_t>& buffer)
{
    readBlob(offset, expected, [&buffer](std::uint64_t length) {
        buffer.resize(length);
        // readHeader refuses a length of 0, so the vector has at least one byte and data() isn't
        // null.
        return buffer.data();
    });
}

flatbuffers::Verifier::Options RecordFilePrivate::verifierOptions(std::uint64_t length) const
{
    auto options = netrep::serialization::verifierOptions(static_cast<std::size_t>(length));
    // The flag switches only the check of nested buffers; the table itself is verified either way.
    options.check_nested_flatbuffers = verifyFlatbuffers;
    return options;
}

std::string RecordFilePrivate::toHex(std::uint64_t value) { return fmt::format("[0x{:x}]", value); }

std::string RecordFilePrivate::typeName(v1::RecordEntryType type)
{
    const char* name = v1::EnumNameRecordEntryType(type);
    return *name ? std::string(name) : toHex(static_cast<std::uint32_t>(type));
}

} // namespace lumivexio
