/*
 * Builds paths by climbing parent links and resolves them by stepping down child uids, so the
 * leaf-first storage is filled forwards and walked backwards. A path keeps uids, not node
 * pointers: after a move or swap in the tree, find may reach another object or null.
 */
#include "replication/obj/Path.h"

#include <algorithm>
#include <stdexcept>

namespace netrep::obj {

Path::Path()
    : _uids(std::make_shared<Uids>())
{
}

Path::Path(const std::initializer_list<std::uint32_t>& rootFirst)
    : _uids(std::make_shared<Uids>(rootFirst))
{
    reverse();
}

ObjectNode* Path::find(const ObjectNode* start) const
{
    if (!start)
        return nullptr;
    auto* current = const_cast<ObjectNode*>(start);
    const auto& steps = uids();
    for (auto it = steps.rbegin(); it != steps.rend() && current; ++it)
        current = current->getReplicatedChild(*it);
    return current;
}

std::uint32_t Path::at(std::uint64_t depth) const
{
    const auto& steps = uids();
    if (depth >= steps.size())
        throw std::out_of_range("path depth out of range");
    // With {2, 7} stored as 7, 2, depth 0 reads index 2 - 1 - 0 = 1, which is uid 2.
    return steps[steps.size() - 1 - depth];
}

const Path::Uids& Path::uids() const
{
    // A moved-from path has null storage and reads as empty through this shared vector.
    static const Uids none;
    return _uids ? *_uids : none;
}

void Path::reverse()
{
    if (_uids)
        std::reverse(_uids->begin(), _uids->end());
}

void Path::takeOwnership(bool keep)
{
    if (_uids && _uids.use_count() <= 1)
        return;
    const auto old = std::move(_uids);
    _uids = keep && old ? std::make_shared<Uids>(*old) : std::make_shared<Uids>();
}

Path::Uids& Path::mutableUids()
{
    takeOwnership(true);
    return *_uids;
}

bool Path::operator==(const Path& other) const
{
    return _uids == other._uids || uids() == other.uids();
}

std::optional<Path> Path::pathBetweenObjects(const ObjectNode* from, const ObjectNode* to)
{
    if (!to)
        return std::nullopt;
    Path path;
    const ObjectNode* current = to;
    // A null `from` never matches, so the climb ends at the parentless object, whose own uid is
    // not stored.
    while (current != from && current->replicatedParent()) {
        path._uids->push_back(current->uid());
        current = current->replicatedParent();
    }
    if (from && current != from)
        return std::nullopt;
    return path;
}

std::optional<Path> Path::pathToRoot(const ObjectNode* object)
{
    return pathBetweenObjects(nullptr, object);
}

} // namespace netrep::obj
