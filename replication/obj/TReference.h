#pragma once

#include "replication/obj/TReference_.h"

namespace netrep::obj {

// The object-side reference that the QML reference builds on.
template <class L, class T>
class TReference : public TReference_<L, T> {
public:
    ~TReference() override = default;
};

} // namespace netrep::obj
