/*
 * Moves record files between disk and byte vectors, reads back the index of a finished record,
 * tells expected error texts from others by how they begin, and builds raw blocks. A block is made
 * by reserving twelve header bytes, filling them with put32 and appending the payload.
 */
#include "RecordTestFiles.h"

#include "lumivexio/Crc.h"
#include "lumivexio/RecordFile.h"

#include <fstream>
#include <iterator>

namespace lumivexio::test {

Bytes RecordTestFiles::read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void RecordTestFiles::write(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

v1::RecordMetaT readIndex(const std::string& path)
{
    RecordFile file;
    file.open(path, OpenMode::Read);
    v1::RecordMetaT meta;
    // The index has no fixed place, so its offset has to be fetched from the opened file first.
    file.read(file.readMetaOffset(), meta);
    return meta;
}

std::vector<std::uint64_t> timestampsOf(const v1::RecordMetaT& meta)
{
    std::vector<std::uint64_t> timestamps;
    for (const auto& entry : meta.timestamp_entries)
        timestamps.push_back(entry->timestamp);
    return timestamps;
}

const v1::RecordTimestampEntryT* entryAt(const v1::RecordMetaT& meta, std::uint64_t timestamp)
{
    for (const auto& entry : meta.timestamp_entries)
        if (entry->timestamp == timestamp)
            return entry.get();
    return nullptr;
}

bool isDocumentedReadError(const std::string& text)
{
    static const char* const prefixes[] = {
        "Read corrupted header with length [0x",
        "Read corrupted header with type ",
        "Fail to read ",
        "Fail to seek offset [0x",
        "Flatbuffers ",
        "Fail to verify flatbuffer bapi.lumivexio.v1.",
    };
    // rfind with position 0 tests only the start of the text, so a prefix found further in does
    // not count.
    for (const char* prefix : prefixes)
        if (text.rfind(prefix, 0) == 0)
            return true;
    return false;
}

bool isDocumentedPlayError(const std::string& text)
{
    return isDocumentedReadError(text) || text.rfind("Fail to parse invalid date \"", 0) == 0
        || text == "narrowing_error";
}

void put32(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    // The value 0x01020304 is stored as 04 03 02 01. The four bytes must already exist, because
    // operator[] neither grows the vector nor checks the range.
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

Bytes block(std::uint32_t type, const Bytes& payload)
{
    Bytes bytes(12);
    put32(bytes, 0, type);
    put32(bytes, 4, static_cast<std::uint32_t>(payload.size()));
    // The CRC covers the payload alone, so changing the type or length afterwards leaves it
    // matching the payload.
    put32(bytes, 8, details::Crc::compute(payload.data(), payload.size()));
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}

} // namespace lumivexio::test
