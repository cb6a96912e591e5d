#pragma once

#include "sensors/elikopp/Fields.h"

#include <cstddef>
#include <cstdint>

namespace elikopp {

// Throws std::invalid_argument with `message` unless there are exactly `count` fields.
void expectFieldCount(Fields fields, std::size_t count, const char* message);
// Throws std::invalid_argument with `message` when there are fewer than `count` fields.
void expectMinFieldCount(Fields fields, std::size_t count, const char* message);
// A decimal field that must lie in 0..255; gsl::narrowing_error otherwise.
std::uint8_t strToByte(std::string_view text);

} // namespace elikopp
