#include "model/UidToUid.h"

#include <vector>

namespace tesmir {

std::uint32_t UidToUid::valueUid(std::uint32_t key) const
{
    const auto found = _map.find(key);
    return found == _map.end() ? 0 : found->second;
}

bool UidToUid::setValueUid(std::uint32_t key, std::uint32_t value)
{
    const auto [entry, inserted] = _map.emplace(key, value);
    if (inserted)
        return true;
    if (entry->second == value)
        return false;
    entry->second = value;
    return true;
}

flatbuffers::Offset<UidToUid::Entries> UidToUid::flatbuffersWrite(flatbuffers::FlatBufferBuilder& builder) const
{
    if (_map.empty())
        return 0;
    std::vector<fbs::UidToUidEntry> entries;
    entries.reserve(_map.size());
    for (const auto& [key, value] : _map)
        entries.emplace_back(key, value);
    return builder.CreateVectorOfStructs(entries);
}

void UidToUid::flatbuffersRead(const Entries* entries)
{
    _map.clear();
    if (!entries)
        return;
    for (const auto* entry : *entries)
        _map.emplace(entry->key(), entry->value());
}

} // namespace tesmir
