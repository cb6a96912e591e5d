/*
 * Splits fuzz input into records, writes the same layout, and reads a record's arguments. Short
 * input is never an error: sizes are clamped and missing values read as zero. Records point into
 * the input without copying, so it must outlive them.
 */
#include "fuzz/support/Records.h"

#include <algorithm>

namespace tesmir::fuzz {

RecordReader::RecordReader(const std::uint8_t* data, std::size_t size)
    : _data(data)
    , _left(size)
{
}

bool RecordReader::next(Record& record)
{
    if (_left == 0)
        return false;
    record.kind = _data[0];
    std::size_t length = 0;
    // With only one or two bytes left the length stays 0, and those bytes are consumed as the
    // header.
    if (_left >= 3)
        length = std::size_t(_data[1]) | std::size_t(_data[2]) << 8;
    const std::size_t header = std::min<std::size_t>(_left, 3);
    _data += header;
    _left -= header;
    record.data = _data;
    // For the bytes 02 05 00 AA the kind is 2 and the length 5, but one byte is left, so the size
    // is 1.
    record.size = std::min(length, _left);
    _data += record.size;
    _left -= record.size;
    return true;
}

RecordWriter& RecordWriter::add(std::uint8_t kind, const Bytes& bytes)
{
    // The length field has 16 bits, so bytes past 65535 are dropped.
    const std::size_t length = std::min<std::size_t>(bytes.size(), 0xFFFF);
    _bytes.push_back(kind);
    _bytes.push_back(std::uint8_t(length & 0xFF));
    _bytes.push_back(std::uint8_t(length >> 8));
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.begin() + std::ptrdiff_t(length));
    return *this;
}

ArgumentReader::ArgumentReader(const Record& record)
    : _data(record.data)
    , _left(record.size)
{
}

std::uint8_t ArgumentReader::byte()
{
    if (_left == 0)
        return 0;
    --_left;
    return *_data++;
}

std::uint16_t ArgumentReader::word()
{
    // Read in its own statement because the operands of | have no fixed order; 34 12 gives 0x1234.
    const std::uint16_t low = byte();
    return std::uint16_t(low | byte() << 8);
}

Bytes ArgumentReader::rest()
{
    Bytes bytes(_data, _data + _left);
    _data += _left;
    _left = 0;
    return bytes;
}

} // namespace tesmir::fuzz
