#include "lumivex/net/RecycledFrame.h"

#include <algorithm>

namespace lumivex::net {

RecycledFrame::RecycledFrame(std::uint32_t length)
{
    setLength(length);
}

// Growing keeps the first bytes; new bytes start at zero.
bool RecycledFrame::setLength(std::uint32_t length)
{
    if (length > _capacity) {
        auto bytes = std::make_unique<std::uint8_t[]>(length);
        std::copy_n(_bytes.get(), _length, bytes.get());
        _bytes = std::move(bytes);
        _capacity = length;
    }
    _length = length;
    return true;
}

} // namespace lumivex::net
