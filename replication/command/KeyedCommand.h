#pragma once

#include <cstdint>

namespace netrep::command {

// A concrete command class: `Body` under the merge key `Key` from the program's table of
// command keys. Bodies stay free of the key, so that two classes that differ only in it (an
// append and an insert, an erase and a clear) build one body.
template <class Body, std::uint32_t Key>
class KeyedCommand : public Body {
public:
    static constexpr std::uint32_t KEY = Key;

    using Body::Body;

    std::uint32_t key() const override { return Key; }
};

} // namespace netrep::command
