#pragma once

#include "replication/obj/ObjectNode.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

namespace netrep::obj {

// The local uids that lead from a start object down to one object. Stored leaf first: element 0
// is the addressed object's uid. Copies share their storage until one of them takes ownership.
class Path {
public:
    using Uids = std::vector<std::uint32_t>;

    Path();
    // Uids root side first, in walking order: {2, 7} is child 2 of the start, then its child 7.
    Path(const std::initializer_list<std::uint32_t>& rootFirst);

    // The object reached from `start`, or null when a step has no child; the empty path is `start`.
    ObjectNode* find(const ObjectNode* start) const;
    template <class T>
    T* find(const ObjectNode* start) const
    {
        return dynamic_cast<T*>(find(start));
    }

    // Uid at `depth` below the start (0 = first step); throws std::out_of_range past the end.
    std::uint32_t at(std::uint64_t depth) const;
    const Uids& uids() const;
    std::size_t size() const { return uids().size(); }
    bool empty() const { return uids().empty(); }

    // Reverses the shared storage in place, as seen by every copy.
    void reverse();
    // Gives this path storage of its own before a change; `keep` copies the current uids.
    void takeOwnership(bool keep);
    Uids& mutableUids();

    bool operator==(const Path& other) const;
    bool operator!=(const Path& other) const { return !(*this == other); }

    // The path from `from` down to `to`; nothing when `to` is null or `from` is not an ancestor.
    // The empty path means `to` is `from` itself.
    static std::optional<Path> pathBetweenObjects(const ObjectNode* from, const ObjectNode* to);
    // The path from the topmost ancestor of `object` down to it; nothing for a null object.
    static std::optional<Path> pathToRoot(const ObjectNode* object);

private:
    std::shared_ptr<Uids> _uids;
};

} // namespace netrep::obj
