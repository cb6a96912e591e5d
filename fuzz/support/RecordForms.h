#pragma once

#include "fuzz/support/Fuzz.h"

#include "replication/model/Object.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace tesmir::fuzz {

// The two forms the record fuzzers read and seed with: a record's JSON text, its own buffer.
std::string jsonForm(const netrep::model::Object& record);
std::string bufferForm(const netrep::model::Object& record);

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
