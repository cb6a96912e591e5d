#pragma once

#include "replication/command/InsertCommand.h"

namespace netrep::command {

// Creates an item at the list's lowest free uid.
template <class ListClass>
class AppendOperation : public InsertOperation<ListClass> {
public:
    using Parameters = void(const obj::Path&, const QString&);

    AppendOperation(const obj::Path& listPath, const QString& json, Command* parent = nullptr)
        : InsertOperation<ListClass>(listPath, 0, json, parent)
    {
    }
};

template <class ListClass, std::uint32_t Key>
using AppendCommand = KeyedCommand<AppendOperation<ListClass>, Key>;

} // namespace netrep::command
