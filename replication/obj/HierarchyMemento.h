#pragma once

#include "replication/Flags.h"

#include <flatbuffers/flatbuffers.h>

#include <memory>

namespace netrep::obj {

class Manager;
class ObjectNode;

// A snapshot of a replicated subtree as one finished "Objs" buffer: the shape of the subtree
// (which child sits at which local uid) and the state every object wrote. Restoring does not
// change the snapshot, so it can be restored any number of times.
class HierarchyMemento {
public:
    HierarchyMemento();
    ~HierarchyMemento();
    HierarchyMemento(HierarchyMemento&&) noexcept;
    HierarchyMemento& operator=(HierarchyMemento&&) noexcept;

    void clear();
    bool empty() const { return !_builder; }
    // The finished buffer; null and 0 when empty.
    const std::uint8_t* data() const;
    std::size_t size() const;

    bool save(const Manager& manager, const Flags& flags);
    bool save(const ObjectNode* object, const Flags& flags);
    bool restore(Manager& manager, const Flags& flags) const;
    bool restore(ObjectNode* object, const Flags& flags) const;

private:
    std::unique_ptr<flatbuffers::FlatBufferBuilder> _builder;
};

} // namespace netrep::obj
