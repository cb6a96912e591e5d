#pragma once

#include "fuzz/support/Fuzz.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace tesmir::fuzz {

// One step of an input made of steps: what to do, and its bytes.
struct Record {
    std::uint8_t kind = 0;
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
};

// Cuts an input into records: a kind byte, a little-endian 16-bit length and that many bytes.
// A record cut short takes what is left.
class RecordReader {
public:
    RecordReader(const std::uint8_t* data, std::size_t size);
    bool next(Record& record);

private:
    const std::uint8_t* _data;
    std::size_t _left;
};

// Writes records as RecordReader reads them; for seeds and regression inputs.
class RecordWriter {
public:
    RecordWriter& add(std::uint8_t kind, const Bytes& bytes);
    const Bytes& bytes() const { return _bytes; }

private:
    Bytes _bytes;
};

// Reads the arguments of one record front to back; past the end every value is 0 or empty.
class ArgumentReader {
public:
    explicit ArgumentReader(const Record& record);
    std::uint8_t byte();
    std::uint16_t word();
    // The rest of the record.
    Bytes rest();

private:
    const std::uint8_t* _data;
    std::size_t _left;
};

} // namespace tesmir::fuzz
