#pragma once

#include "replication/testing/ReplicatedObject.h"

#include "common/testing/WaitFor.h"

#include <QAbstractItemModel>
#include <QSignalSpy>

#include <flatbuffers/flatbuffers.h>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tesmir::test {

using namespace netrep::testing;
using netrep::testing::hasField;

// Whether `field` has a vtable entry in the table (a sub-table or the root).
inline bool hasField(const flatbuffers::Table* table, flatbuffers::voffset_t field)
{
    return table && table->GetOptionalFieldOffset(field) != 0;
}

// The sub-table at `field` of the root table of `bytes`, or null when it is absent.
inline const flatbuffers::Table* subTable(const Bytes& bytes, flatbuffers::voffset_t field)
{
    return rootTable(bytes)->GetPointer<const flatbuffers::Table*>(field);
}

// The list model's roles by number.
inline std::map<int, std::string> rolesOf(const QAbstractItemModel& model)
{
    std::map<int, std::string> roles;
    const auto names = model.roleNames();
    for (auto it = names.begin(); it != names.end(); ++it)
        roles[it.key()] = it.value().toStdString();
    return roles;
}

// One event-loop turn: what the objects queued to themselves is delivered.
inline void nextTurn()
{
    common::testing::runQueued();
}

} // namespace tesmir::test
