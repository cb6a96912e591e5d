#pragma once

#include "lumivexio/Schema.h"

#include <QTemporaryDir>

#include <cstdint>
#include <string>
#include <vector>

namespace lumivexio::test {

using Bytes = std::vector<std::uint8_t>;

// Files of one test, removed with it.
class RecordTestFiles {
public:
    std::string path(const std::string& name) const { return _dir.filePath(QString::fromStdString(name)).toStdString(); }

    static Bytes read(const std::string& path);
    static void write(const std::string& path, const Bytes& bytes);

private:
    QTemporaryDir _dir;
};

// The index of a finished record, read through its trailer.
v1::RecordMetaT readIndex(const std::string& path);
// The milliseconds of the index entries, in list order.
std::vector<std::uint64_t> timestampsOf(const v1::RecordMetaT& meta);
// The index entry of a millisecond (the first one), or null.
const v1::RecordTimestampEntryT* entryAt(const v1::RecordMetaT& meta, std::uint64_t timestamp);

// Whether a text is one the record library raises while reading; anything else is a fault.
bool isDocumentedReadError(const std::string& text);
// The same for playing a record, which also parses its dates and measures its range.
bool isDocumentedPlayError(const std::string& text);

// The FlatBuffer a record packs into.
template <class Record>
Bytes pack(const Record& record)
{
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(Record::TableType::Pack(builder, &record));
    return Bytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
}

// A block: header {type, length, CRC} and payload.
Bytes block(std::uint32_t type, const Bytes& payload);
// Overwrites four bytes, little-endian.
void put32(Bytes& bytes, std::size_t at, std::uint32_t value);

} // namespace lumivexio::test
