#pragma once

#include <cstddef>

namespace osc {

// Every item of an OSC packet is aligned on 4 bytes.
constexpr std::size_t padded(std::size_t size) { return (size + 3) & ~std::size_t(3); }

} // namespace osc
