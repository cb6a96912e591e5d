#pragma once

namespace tesmir::test {

// What a generated slot builds: a property command, plain or mergeable, or one list operation.
enum class SlotKind { Plain, Mergeable, Append, Insert, Move, Swap, Erase, Clear };

struct SlotRow {
    const char* slot;
    const char* commandClass;
    // The catalogue name of the edited object (a list row: its list).
    const char* object;
    const char* type;
    bool admin;
    SlotKind kind;
};

} // namespace tesmir::test

#include "controllers/generated/SlotTable.h"
