/*
 * Does the raw, header and block I/O beneath the typed reads and writes. writeBlock puts out an
 * encoded header and then the payload; readBlob goes the same way back, checking length and type
 * before it asks the caller for storage, and the checksum after the payload is in. The operations
 * share one stream position, the mode set at open and one error text. Permission checks clear that
 * text, so a failure's reason has to be fetched before the next operation. Stream failures are
 * turned into text and their state bits cleared, which lets later calls go on.
 */
#include "lumivex/net/record/RecordFile.h"

#include "lumivex/net/record/Crc.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>

namespace lumivex::net {
namespace {

// Has to run before any other call that may change errno.
std::string systemError() { return std::strerror(errno); }

// A stream opened with `in | out` needs an existing file, so ReadWrite doesn't create one, while
// Write creates or empties it and Append creates it if needed.
std::ios::openmode streamMode(RecordFile::OpenMode mode)
{
    switch (mode) {
    case RecordFile::OpenMode::Read:
        return std::ios::in;
    case RecordFile::OpenMode::Write:
        return std::ios::out | std::ios::trunc;
    case RecordFile::OpenMode::Append:
        return std::ios::out | std::ios::app;
    default:
        return std::ios::in | std::ios::out;
    }
}

// Least significant byte first, whatever the host's byte order: the 32-bit value 0x0102 becomes
// the bytes 02 01 00 00.
template <class Integer>
void encode(Integer value, std::uint8_t* bytes)
{
    for (std::size_t i = 0; i < sizeof(Integer); ++i)
        bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

template <class Integer>
Integer decode(const std::uint8_t* bytes)
{
    Integer value = 0;
    // The cast comes before the shift: a byte would otherwise be promoted to int, too narrow for
    // the shifts of up to 56 bits that a 64-bit value needs.
    for (std::size_t i = 0; i < sizeof(Integer); ++i)
        value |= static_cast<Integer>(bytes[i]) << (8 * i);
    return value;
}

} // namespace

RecordFile::~RecordFile()
{
    if (!_stream.is_open())
        return;
    if (isModeWrite())
        _stream.flush();
    _stream.close();
}

bool RecordFile::open(const std::string& path, OpenMode mode)
{
    if (isOpen())
        close();
    // Mode and name are stored before the outcome is known and stay after a failed open, so a
    // later check in a fitting mode reports an unopened file, not a wrong mode.
    _mode = mode;
    _fileName = path;
    _stream.open(path, std::ios::binary | streamMode(mode));
    if (!_stream.is_open()) {
        setStreamError("Fail to open " + path + " : " + systemError());
        return false;
    }
    std::error_code failure;
    const auto length = std::filesystem::file_size(path, failure);
    // Write has just truncated the file; a length that can't be determined counts as 0 too.
    _size = failure || mode == OpenMode::Write ? 0 : length;
    return true;
}

bool RecordFile::close()
{
    if (!_stream.is_open())
        return true;
    _stream.flush();
    _stream.close();
    // Drops failure bits that the flush or the close may have set, so they don't carry over to the
    // next file.
    _stream.clear();
    _size = 0;
    _error.clear();
    _mode = OpenMode::None;
    return true;
}

bool RecordFile::exists(const std::string& path) { return std::ifstream(path, std::ios::binary).is_open(); }

std::uint64_t RecordFile::pos()
{
    if (!_stream.is_open())
        return 0;
    // Appended bytes go to the end of the file wherever the stream position stands, so the tracked
    // size is the offset of the next write.
    if (_mode == OpenMode::Append)
        return _size;
    const auto position = _stream.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in | std::ios::out);
    return position < 0 ? 0 : static_cast<std::uint64_t>(position);
}

bool RecordFile::seek(std::uint64_t offset)
{
    // Either permission is enough. In Write mode the read check sets the error and the write check
    // clears it again; in Read mode the second check doesn't run.
    if (!checkReadAllowed() && !checkWriteAllowed()) {
        _error = "Fail to seek because read/write is not allowed";
        return false;
    }
    errno = 0;
    // Tested before the cast, which would turn a larger offset negative. errno is set by hand
    // because no system call has run to set it.
    if (offset > static_cast<std::uint64_t>(std::numeric_limits<std::streamoff>::max())) {
        errno = EINVAL;
    } else if (_stream.rdbuf()->pubseekpos(static_cast<std::streamoff>(offset), std::ios::in | std::ios::out)
        != std::streampos(std::streamoff(-1))) {
        return true;
    }
    setStreamError("Fail to seek file at offset" + to_hex(offset) + " because of error " + systemError());
    return false;
}

bool RecordFile::isModeRead() const { return _mode == OpenMode::Read || _mode == OpenMode::ReadWrite; }

bool RecordFile::isModeWrite() const
{
    return _mode == OpenMode::Write || _mode == OpenMode::ReadWrite || _mode == OpenMode::Append;
}

bool RecordFile::checkReadAllowed() { return checkAllowed(isModeRead()); }

bool RecordFile::checkWriteAllowed() { return checkAllowed(isModeWrite()); }

// The error text doubles as the result: it is cleared first and is still empty only if both tests
// pass. An earlier failure's reason is lost here.
bool RecordFile::checkAllowed(bool modeAllows)
{
    _error.clear();
    if (!modeAllows)
        setErrorWrongMode();
    else if (!_stream.is_open())
        setErrorFileNotOpen();
    return _error.empty();
}

void RecordFile::setErrorWrongMode()
{
    _error = "File is opened in wrong mode " + std::string(to_string(_mode)) + " for attempted operation";
}

void RecordFile::setErrorFileNotOpen() { _error = "File isn't opened for operation"; }

void RecordFile::setStreamError(std::string text)
{
    _error = std::move(text);
    // A stream with failure bits refuses further I/O, so without this one short read would make
    // the later ones fail as well.
    _stream.clear();
}

bool RecordFile::write(const std::uint8_t* data, std::uint64_t length)
{
    if (!checkWriteAllowed())
        return false;
    // Stream calls don't always set errno; zeroing it keeps an older error out of the message.
    errno = 0;
    if (length > static_cast<std::uint64_t>(std::numeric_limits<std::streamsize>::max())
        || !_stream.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(length))) {
        setStreamError("Fail to write " + to_hex(length) + " bytes : " + systemError());
        return false;
    }
    _size += length;
    return true;
}

bool RecordFile::write(const Header& header)
{
    std::uint8_t bytes[HEADER_SIZE];
    encode(static_cast<std::uint32_t>(header.type), bytes);
    encode(header.length, bytes + 4);
    encode(header.crc, bytes + 8);
    return write(bytes, HEADER_SIZE);
}

std::int64_t RecordFile::writeBlock(Type type, const std::uint8_t* data, std::uint64_t length)
{
    if (!checkWriteAllowed())
        return -1;
    if (length > std::numeric_limits<std::uint32_t>::max()) {
        _error = "Write of block > 4GB isn't supported";
        return -1;
    }
    const Header header {type, static_cast<std::uint32_t>(length), Crc::compute(data, length)};
    // Taken before the header goes out, so it is the offset of the header's first byte, where
    // readBlob has to seek.
    const auto offset = static_cast<std::int64_t>(pos());
    if (!write(header) || !write(data, length))
        return -1;
    return offset;
}

bool RecordFile::writeU32(std::uint32_t value)
{
    std::uint8_t bytes[sizeof value];
    encode(value, bytes);
    return write(bytes, sizeof bytes);
}

bool RecordFile::writeU64(std::uint64_t value)
{
    std::uint8_t bytes[sizeof value];
    encode(value, bytes);
    return write(bytes, sizeof bytes);
}

bool RecordFile::read(std::uint8_t* data, std::uint64_t length)
{
    if (!checkReadAllowed()) {
        _error = "Fail to read because read is not allowed";
        return false;
    }
    errno = 0;
    if (length > static_cast<std::uint64_t>(std::numeric_limits<std::streamsize>::max())
        || !_stream.read(reinterpret_cast<char*>(data), static_cast<std::streamsize>(length))) {
        setStreamError("Fail to read " + std::to_string(length) + " bytes : " + systemError());
        return false;
    }
    return true;
}

RecordFile::Header RecordFile::readHeader()
{
    std::uint8_t bytes[HEADER_SIZE];
    // A failed read gives length 0, which readBlob refuses as corrupt; the overload with an offset
    // looks at the error text instead.
    if (!read(bytes, HEADER_SIZE))
        return {};
    return {static_cast<Type>(decode<std::uint32_t>(bytes)), decode<std::uint32_t>(bytes + 4),
        decode<std::uint32_t>(bytes + 8)};
}

bool RecordFile::read(std::uint64_t offset, Header& header)
{
    if (!checkReadAllowed() || !seek(offset))
        return false;
    header = readHeader();
    return _error.empty();
}

// A result of 0 is either a stored 0 or a failure; only the error text tells them apart. The same
// holds for readU64.
std::uint32_t RecordFile::readU32()
{
    std::uint8_t bytes[sizeof(std::uint32_t)];
    return read(bytes, sizeof bytes) ? decode<std::uint32_t>(bytes) : 0;
}

std::uint64_t RecordFile::readU64()
{
    std::uint8_t bytes[sizeof(std::uint64_t)];
    return read(bytes, sizeof bytes) ? decode<std::uint64_t>(bytes) : 0;
}

std::uint64_t RecordFile::readMetaOffset()
{
    _error.clear();
    // With fewer than 8 bytes the subtraction wraps: a size of 3 gives 2^64 - 5, which seek
    // refuses as too large.
    if (!seek(_size - TRAILER_SIZE))
        return 0;
    return readU64();
}

bool RecordFile::readBlob(std::uint64_t offset, Type expected, const MakeBuffer& makeBuffer)
{
    if (!checkReadAllowed() || !seek(offset))
        return false;
    const Header header = readHeader();
    const std::uint64_t payloadStart = pos();
    // In a 100-byte file, a block at offset 80 has its payload at 92, which leaves 8 bytes, so a
    // length of 9 is refused.
    const std::uint64_t left = _size > payloadStart ? _size - payloadStart : 0;
    if (header.length == 0 || header.length > MAX_PAYLOAD_LENGTH || header.length > left) {
        _error = "Read corrupted header with length " + to_hex(header.length);
        return false;
    }
    if (header.type != expected) {
        _error = "Read corrupted header with type " + std::string(to_string(header.type)) + ", expected type was "
            + std::string(to_string(expected));
        return false;
    }
    std::uint8_t* buffer = makeBuffer ? makeBuffer(header.length) : nullptr;
    if (!buffer) {
        _error = "Fail to create buffer to read";
        return false;
    }
    if (!read(buffer, header.length))
        return false;
    if (!_verifyCrc)
        return true;
    // The checksum needs the whole payload, so a mismatch returns false with the caller's buffer
    // already filled.
    const std::uint32_t computed = Crc::compute(buffer, header.length);
    if (computed == header.crc)
        return true;
    _error = "Flatbuffers " + std::string(to_string(header.type)) + " have a wrong crc : " + to_hex(header.crc)
        + ", computed crc is : " + to_hex(computed);
    return false;
}

bool RecordFile::readBlob(std::uint64_t offset, Type expected, Bytes& buffer, std::uint32_t& length)
{
    // The callback runs only after the header checks, so `buffer` and `length` keep their old
    // values when the header is refused.
    return readBlob(offset, expected, [&](std::uint32_t payloadLength) {
        buffer.reset(new std::uint8_t[payloadLength]());
        length = payloadLength;
        return buffer.get();
    });
}

std::string RecordFile::to_hex(std::uint64_t value) { return fmt::format("[0x{:x}]", value); }

std::string_view RecordFile::to_string(Type type)
{
    // The type may come straight from a damaged header and hold any number; values without a case
    // end at the default.
    switch (type) {
    case Type::Device:
        return "Device";
    case Type::Frame:
        return "Frame";
    case Type::MetaOffset:
        return "MetaOffset";
    case Type::RecordMeta:
        return "RecordMeta";
    case Type::ImuBeacon:
        return "ImuBeacon";
    case Type::ActionArea:
        return "ActionArea";
    case Type::AnnotatedTracker:
        return "AnnotatedTracker";
    case Type::DetectionBoundingBox:
        return "DetectionBoundingBox";
    case Type::DepthMap:
        return "DepthMap";
    default:
        // The tracker meta came after the names were fixed; stored texts keep "Unknown" for it.
        return "Unknown";
    }
}

std::string_view RecordFile::to_string(OpenMode mode)
{
    switch (mode) {
    case OpenMode::None:
        return "None";
    case OpenMode::Read:
        return "Read";
    case OpenMode::Write:
        return "Write";
    case OpenMode::ReadWrite:
        return "ReadWrite";
    case OpenMode::Append:
        return "Append";
    }
    // Reached only by a value that is none of the enumerators.
    return "Unknown";
}

} // namespace lumivex::net
