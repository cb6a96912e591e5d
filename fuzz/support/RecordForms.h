#pragma once

#include "fuzz/support/Fuzz.h"

#include "replication/model/Object.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The record fuzzers of a library read its records' JSON text and own buffers into the record
// class a selector byte picks. Their bodies are written once (RecordJsonFuzz.cpp and
// RecordBuffersFuzz.cpp); a library's Records.cpp gives `setUp` and the three functions below,
// and each target is one body with that file.
namespace tesmir::fuzz {

// The two forms the record fuzzers read and seed with: a record's JSON text, its own buffer.
std::string jsonForm(const netrep::model::Object& record);
std::string bufferForm(const netrep::model::Object& record);
using RecordForm = std::function<std::string(const netrep::model::Object&)>;

// Seeds for every record class of the library, filled as the program fills them and empty.
std::vector<Bytes> recordSeeds(const RecordForm& form);
// The library's checks on the form read into a fresh record of the class `selector` picks.
void readRecordJson(std::uint8_t selector, const std::uint8_t* text, std::size_t length);
void readRecordBuffer(std::uint8_t selector, const std::uint8_t* buffer, std::size_t length);

// A seed of the record fuzzers: the selector, then what `form` gives of the record.
void addRecordSeed(std::vector<Bytes>& seeds, std::uint8_t selector, const RecordForm& form,
    const netrep::model::Object& record);

// An input of the record fuzzers: a selector byte that picks the record class, then the form.
// Runs `read(selector, form, size)` on a non-empty input, then the events it posted.
template <class Read>
int readSelected(const std::uint8_t* data, std::size_t size, Read&& read)
{
    if (size == 0)
        return 0;
    read(data[0], data + 1, size - 1);
    runPostedEvents();
    return 0;
}

} // namespace tesmir::fuzz
