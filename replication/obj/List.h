#pragma once

#include "replication/obj/List_.h"

namespace netrep::obj {

// The object-level list over T that the QML list model and the list commands build on.
template <class T>
class List : public List_<T> {
public:
    ~List() override = default;
};

} // namespace netrep::obj
