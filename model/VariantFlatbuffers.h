#pragma once

#include "tesmir/fbs/Variant_generated.h"

#include <QVariant>

#include <utility>

namespace tesmir {

// A written union member: its kind and its offset, both 0 when nothing was written.
using VariantMember = std::pair<fbs::Variant, flatbuffers::Offset<void>>;

// The value as one member of the Variant union. An Int or UInt goes as an unsigned 32-bit member
// and a LongLong or ULongLong as an unsigned 64-bit one (the bits survive). An invalid value
// writes nothing; any type without a member is logged on "tesmir" and writes nothing either.
VariantMember flatbuffersWriteVariant(flatbuffers::FlatBufferBuilder& builder, const QVariant& value);
// The member at `value` (verified with its kind) as a value: kind 2 gives a uint, kind 3 a
// qulonglong. Kinds that hold no value type (0, the reserved ones and unknown kinds) give a null
// value and a warning on "tesmir".
QVariant flatbuffersReadVariant(const void* value, fbs::Variant kind);

} // namespace tesmir
