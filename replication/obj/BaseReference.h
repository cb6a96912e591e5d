#pragma once

namespace netrep::obj {

// Root of every object-side reference.
class BaseReference {
public:
    virtual ~BaseReference() = default;
};

} // namespace netrep::obj
