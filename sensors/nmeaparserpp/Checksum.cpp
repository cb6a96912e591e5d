#include "sensors/nmeaparserpp/Checksum.h"

#include <functional>
#include <numeric>

namespace nmeaparserpp {

std::uint8_t checksum(gsl::span<const std::uint8_t> bytes)
{
    return std::accumulate(bytes.begin(), bytes.end(), std::uint8_t(0), std::bit_xor<std::uint8_t>());
}

} // namespace nmeaparserpp
