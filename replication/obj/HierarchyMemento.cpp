/*
 * Packs a subtree into one buffer kept in memory and puts its state back later. The work goes
 * through a Manager, which numbers the objects; the overloads for a bare object wrap it in a
 * temporary manager that lets go of the tree on return. Results are reported as bool, and a failed
 * write or read by the manager is also logged.
 */
#include "replication/obj/HierarchyMemento.h"

#include "replication/Logger.h"
#include "replication/obj/Manager.h"

namespace netrep::obj {

HierarchyMemento::HierarchyMemento() = default;
HierarchyMemento::~HierarchyMemento() = default;
HierarchyMemento::HierarchyMemento(HierarchyMemento&&) noexcept = default;
HierarchyMemento& HierarchyMemento::operator=(HierarchyMemento&&) noexcept = default;

void HierarchyMemento::clear()
{
    _builder.reset();
}

const std::uint8_t* HierarchyMemento::data() const
{
    return _builder ? _builder->GetBufferPointer() : nullptr;
}

std::size_t HierarchyMemento::size() const
{
    return _builder ? _builder->GetSize() : 0;
}

bool HierarchyMemento::save(const Manager& manager, const Flags& flags)
{
    if (!manager.root())
        return false;
    // Without a root the earlier snapshot is kept; from here on it is replaced, and a failed write
    // leaves the memento empty.
    _builder = std::make_unique<flatbuffers::FlatBufferBuilder>(1024);
    // Finished on an 8-byte boundary, where the reader takes it in place.
    _builder->Align(sizeof(std::uint64_t));
    const flatbuffers::uoffset_t root = manager.flatbuffersWrite(*_builder, flags);
    if (root != 0) {
        _builder->Finish(flatbuffers::Offset<fbs::Manager>(root), Manager::flatbuffersIdentifier());
        return true;
    }
    _builder.reset();
    Logger::OBJECT_MEMENTO->error("[{}] Fail to save manager", static_cast<const void*>(this));
    return false;
}

// A temporary manager numbers the subtree, the object being 1.
bool HierarchyMemento::save(const ObjectNode* object, const Flags& flags)
{
    if (!object)
        return false;
    Manager manager;
    // The const is cast away because registering stores the id and a pointer to the manager in the
    // objects.
    manager.setRoot(const_cast<ObjectNode*>(object));
    return save(manager, flags);
}

bool HierarchyMemento::restore(Manager& manager, const Flags& flags) const
{
    // An empty snapshot or a manager without a root is refused before anything in the tree is
    // touched.
    if (!_builder || !manager.root() || _builder->GetSize() == 0)
        return false;
    const auto* tree = Manager::flatbuffersReadRoot(Buffer{data(), size()});
    if (!tree) {
        Logger::OBJECT_MEMENTO->error("[{}] HierarchyMemento buffer is corrupted (should NEVER happen)",
            static_cast<const void*>(this));
        return false;
    }
    if (!manager.flatbuffersRead(tree, flags)) {
        Logger::OBJECT_MEMENTO->error("[{}] Fail to restore object {} state", static_cast<const void*>(this),
            static_cast<const void*>(manager.root()));
        return false;
    }
    return true;
}

bool HierarchyMemento::restore(ObjectNode* object, const Flags& flags) const
{
    if (!object)
        return false;
    Manager manager;
    manager.setRoot(object);
    return restore(manager, flags);
}

} // namespace netrep::obj
