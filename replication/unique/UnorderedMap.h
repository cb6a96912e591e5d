#pragma once

#include "replication/unique/TMap.h"

#include <unordered_map>

namespace unique {

// One-to-one map with hash lookups in both directions.
template <class A, class B>
class UnorderedMap : public TMap<std::unordered_map, std::unordered_map, A, B> {};

} // namespace unique
