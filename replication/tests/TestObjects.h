/*
 * Gives the tests a small node that can be replicated, text forms of a tree, and a way from a tree
 * to bytes and back. Node keeps its heap children alive in `owned`, while the registration works
 * with raw pointers, so the two have to change together: making a child fills `owned`, and the two
 * removal hooks empty it again. describe() turns a tree into text, so that two trees, or a tree
 * and its expected shape, compare as strings. saveTree() and loadTree() go through a Manager,
 * which must already have its root.
 */
#pragma once

#include "netrep/test/fbs/Node_generated.h"
#include "replication/Logger.h"
#include "replication/obj/Manager.h"
#include "netrep/obj/fbs/Manager_generated.h"
#include "replication/obj/ObjectNode.h"
#include "replication/obj/TableObject.h"
#include "replication/tests/LogCapture.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace netrep::test {

// A node that writes a small table, owns the children it makes (on demand or when a read asks
// for one) and disposes of them when they leave it, as a replicated list does.
class Node : public obj::TableObject<fbs::Node> {
public:
    explicit Node(std::int64_t initialValue = 0, std::string initialLabel = {})
        : value(initialValue)
        , label(std::move(initialLabel))
    {
    }

    ~Node() override
    {
        // Both calls belong in this body, where `owned` still exists and virtual calls still reach
        // Node's overrides. After it the vector destroys whatever children are left.
        forceDisconnectFromObserverDestructor();
        unRegisterAllReplicatedChildren();
    }

    Node* add(std::uint32_t uid, std::int64_t childValue = 0, const std::string& childLabel = {})
    {
        auto child = std::make_unique<Node>(childValue, childLabel);
        Node* raw = child.get();
        owned.push_back(std::move(child));
        // The child is already in `owned` when it is registered. If registration refuses it, it is
        // still the last element, so pop_back() destroys exactly this child and the caller gets
        // null.
        if (!registerReplicatedChild(uid, raw)) {
            owned.pop_back();
            return nullptr;
        }
        return raw;
    }

    Node* child(std::uint32_t uid) const { return dynamic_cast<Node*>(getReplicatedChild(uid)); }

    flatbuffers::uoffset_t flatbuffersWrite(flatbuffers::FlatBufferBuilder& builder, const Flags&, const Flags&) const override
    {
        // The string is built as an argument, before CreateNode() starts its table, because
        // FlatBuffers does not allow a string to be created inside an open table.
        return fbs::CreateNode(builder, value, builder.CreateString(label)).o;
    }

    bool flatbuffersReadTable(const fbs::Node& node, const Flags&) override
    {
        value = node.value();
        label = node.label() ? node.label()->str() : std::string();
        ++reads;
        // The refusal comes after the fields are stored and the read is counted, so a refused read
        // still changes the node.
        return !refuseReads;
    }

    const char* flatbuffersIdentifier() const override { return "TNod"; }

    ObjectNode* createReplicatedChild(std::uint32_t uid) override
    {
        // The base class is asked first, so that a member pinned at this uid is reused and not
        // replaced by a new node.
        if (ObjectNode* persistent = ObjectNode::createReplicatedChild(uid))
            return persistent;
        if (!makesChildren)
            return nullptr;
        // Only ownership is settled here; the new node is not yet registered under `uid`.
        owned.push_back(std::make_unique<Node>());
        return owned.back().get();
    }

    void destroyReplicatedChild(ObjectNode* child) override
    {
        ++destroyed;
        dispose(child);
    }

    void notifyObserverObjectsUnRegistered(ObjectNode* child, std::uint32_t formerUid) override
    {
        // The base class goes first because dispose() may delete `child`, after which the pointer
        // must not be used.
        ObjectNode::notifyObserverObjectsUnRegistered(child, formerUid);
        dispose(child);
    }

    std::int64_t value;
    std::string label;
    bool makesChildren = true;
    bool refuseReads = false;
    int reads = 0;
    int destroyed = 0;
    std::vector<std::unique_ptr<Node>> owned;

private:
    void dispose(ObjectNode* child)
    {
        // The pointer is only compared. A child that is a member or lives on the stack matches
        // nothing in `owned` and is left alone.
        owned.erase(std::remove_if(owned.begin(), owned.end(), [child](const auto& item) { return item.get() == child; }),
            owned.end());
    }
};

// Names the objects a recorder reports, "?" for unknown ones.
struct Naming {
    std::map<const obj::ObjectNode*, std::string> names;

    std::string name(const obj::ObjectNode* object) const
    {
        const auto it = names.find(object);
        return it == names.end() ? "?" : it->second;
    }
};

// Shape and state of a subtree, one line per object, depth first in ascending local uid.
inline std::string describe(const obj::ObjectNode* root, const obj::Manager* manager = nullptr)
{
    std::ostringstream out;
    std::vector<std::pair<const obj::ObjectNode*, int>> stack{{root, 0}};
    while (!stack.empty()) {
        // The pair is copied, since pop_back() destroys the stack's own element.
        const auto [object, depth] = stack.back();
        stack.pop_back();
        out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << object->uid();
        // A line such as "  3 30 '' #2" is an object one level down at local uid 3, with value 30,
        // an empty label and unique id 2.
        if (const auto* node = dynamic_cast<const Node*>(object))
            out << " " << node->value << " '" << node->label << "'";
        if (manager)
            out << " #" << manager->getUniqueId(object);
        out << "\n";
        const auto& children = object->replicatedChildren();
        // Children are pushed highest uid first, so the lowest is popped first: of 3 and 100, 100
        // is pushed before 3 and printed after it.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.emplace_back(it->second, depth + 1);
    }
    return out.str();
}

// Finishes the whole tree of `manager` as a show file would be written.
inline std::vector<std::uint8_t> saveTree(const obj::Manager& manager)
{
    flatbuffers::FlatBufferBuilder builder(1024);
    const auto root = manager.flatbuffersWrite(builder, 0);
    if (root == 0)
        return {};
    builder.Finish(flatbuffers::Offset<obj::fbs::Manager>(root), obj::Manager::flatbuffersIdentifier());
    // The bytes are copied out because the builder frees its buffer on return.
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

inline bool loadTree(obj::Manager& manager, const std::vector<std::uint8_t>& bytes)
{
    // The tree points into `bytes`, which must stay alive until the read is done. False means
    // either that the buffer was rejected or that the manager refused the tree.
    const auto* tree = obj::Manager::flatbuffersReadRoot(Buffer{bytes.data(), bytes.size()});
    return tree && manager.flatbuffersRead(tree, 0);
}

} // namespace netrep::test
