#pragma once

#include "common/testing/MallocCounter.h"
#include "netrep/bench/fbs/BenchNode_generated.h"
#include "replication/obj/TableObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace netrep::bench {

// The one heap counter of the program, counting from its first use.
inline common::testing::MallocCounter& heap()
{
    static common::testing::MallocCounter counter;
    return counter;
}

// A replicated object with a small table (a number and a short text), owning the children it
// makes as a list does; a child leaves its owner in constant time, whatever the tree's shape.
class BenchNode : public obj::TableObject<fbs::BenchNode> {
public:
    explicit BenchNode(std::int64_t initial = 0)
        : value(initial)
        , label("object " + std::to_string(initial))
    {
    }
    ~BenchNode() override
    {
        forceDisconnectFromObserverDestructor();
        unRegisterAllReplicatedChildren();
    }

    BenchNode* add(std::uint32_t uid, std::int64_t childValue)
    {
        BenchNode* child = own(std::make_unique<BenchNode>(childValue));
        registerReplicatedChild(uid, child);
        return child;
    }

    // A property setter of the model: the value changes, and so does attribute group 0.
    void setValue(std::int64_t changed)
    {
        value = changed;
        setReplicatedAttributeChanged(0);
    }

    flatbuffers::uoffset_t flatbuffersWrite(flatbuffers::FlatBufferBuilder& builder, const Flags&, const Flags&) const override
    {
        return fbs::CreateBenchNode(builder, value, builder.CreateString(label)).o;
    }
    bool flatbuffersReadTable(const fbs::BenchNode& node, const Flags&) override
    {
        value = node.value();
        label = node.label() ? node.label()->str() : std::string();
        return true;
    }
    const char* flatbuffersIdentifier() const override { return fbs::BenchNodeIdentifier(); }
    ObjectNode* createReplicatedChild(std::uint32_t) override { return own(std::make_unique<BenchNode>()); }
    void notifyObserverObjectsUnRegistered(ObjectNode* child, std::uint32_t formerUid) override
    {
        ObjectNode::notifyObserverObjectsUnRegistered(child, formerUid);
        disown(static_cast<BenchNode*>(child));
    }
    void destroyReplicatedChild(ObjectNode* child) override { disown(static_cast<BenchNode*>(child)); }

    std::int64_t value;
    std::string label;

private:
    BenchNode* own(std::unique_ptr<BenchNode> child)
    {
        child->_ownerIndex = _owned.size();
        _owned.push_back(std::move(child));
        return _owned.back().get();
    }

    void disown(BenchNode* child)
    {
        const std::size_t index = child->_ownerIndex;
        if (index >= _owned.size() || _owned[index].get() != child)
            return;
        std::swap(_owned[index], _owned.back());
        _owned[index]->_ownerIndex = index;
        _owned.pop_back();
    }

    std::vector<std::unique_ptr<BenchNode>> _owned;
    std::size_t _ownerIndex = 0;
};

// A tree of `count` objects: every object under the root (`fanOut` 0), or `fanOut` children per
// object, filled breadth first. The objects in breadth-first order come back in `nodes`.
inline std::unique_ptr<BenchNode> buildTree(std::size_t count, std::uint32_t fanOut, std::vector<BenchNode*>* nodes = nullptr)
{
    auto root = std::make_unique<BenchNode>(0);
    std::vector<BenchNode*> all{root.get()};
    all.reserve(count);
    std::size_t made = 1;
    for (std::size_t next = 0; made < count; ++next) {
        BenchNode* parent = fanOut == 0 ? root.get() : all[next];
        const std::size_t children = fanOut == 0 ? count - 1 : fanOut;
        for (std::uint32_t uid = 1; uid <= children && made < count; ++uid)
            all.push_back(parent->add(uid, static_cast<std::int64_t>(made++)));
    }
    if (nodes)
        *nodes = std::move(all);
    return root;
}

} // namespace netrep::bench
