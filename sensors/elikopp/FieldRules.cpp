/*
 * Holds the count checks that record constructors run before indexing their fields, and a byte
 * reader.
 */
#include "sensors/elikopp/FieldRules.h"

#include "sensors/elikopp/Conversions.h"

#include <gsl/narrow>

#include <stdexcept>

namespace elikopp {

void expectFieldCount(Fields fields, std::size_t count, const char* message)
{
    if (fields.size() != count)
        throw std::invalid_argument(message);
}

void expectMinFieldCount(Fields fields, std::size_t count, const char* message)
{
    if (fields.size() < count)
        throw std::invalid_argument(message);
}

// Text without a number fails in `strToInt` with std::runtime_error; 256 or -1 parses and then
// fails in the narrowing.
std::uint8_t strToByte(std::string_view text) { return gsl::narrow<std::uint8_t>(strToInt(text)); }

} // namespace elikopp
