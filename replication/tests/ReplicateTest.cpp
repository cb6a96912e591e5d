#include "replication/obj/Manager.h"

#include "TestObjects.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using netrep::obj::Manager;
using netrep::obj::ObjectNode;
using netrep::test::Node;

// An object that leaves its parent when destroyed, after telling its observers, as the QML
// objects of a list do.
struct Leaving : Node {
    ~Leaving() override
    {
        forceDisconnectFromObserverDestructor();
        if (ObjectNode* parent = replicatedParent())
            parent->unRegisterReplicatedChild(this);
    }
};

using Visits = std::vector<std::pair<std::uint32_t, const ObjectNode*>>;

// A root with eight children at local uids 1 to 8. The children's unique ids run backwards
// (child 1 has the highest), so that the order of visits cannot follow the order of changes.
class Replicate : public testing::Test {
protected:
    Replicate()
    {
        for (std::uint32_t uid = 1; uid <= 8; ++uid)
            children.push_back(root.add(uid));
        manager.setRoot(&root);
        for (std::uint32_t uid = 1; uid <= 4; ++uid)
            manager.swapReplicatedObjects(children[uid - 1], children[8 - uid]);
    }
    ~Replicate() override { manager.setRoot(nullptr); }

    Visits replicate(bool reset)
    {
        Visits visits;
        manager.replicateObjects([&visits](std::uint32_t id, const ObjectNode* object) { visits.emplace_back(id, object); }, reset);
        return visits;
    }

    Visits expected(const std::vector<std::size_t>& changed) const
    {
        Visits visits;
        for (const std::size_t index : changed)
            visits.emplace_back(manager.getUniqueId(children[index]), children[index]);
        std::sort(visits.begin(), visits.end());
        return visits;
    }

    Node root;
    std::vector<Node*> children;
    Manager manager;
};

TEST_F(Replicate, VisitsExactlyTheChangedObjectsOnceEachInAscendingUniqueId)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::size_t, std::uint8_t>> setterCalls; // child index, attribute group
        std::vector<std::size_t> changed;
    };
    const std::vector<Case> cases{
        {"nothing changed", {}, {}},
        {"one group of one object", {{4, 0}}, {4}},
        {"groups and objects repeated", {{0, 0}, {6, 3}, {0, 1}, {2, 0}, {6, 3}, {0, 0}}, {0, 2, 6}},
        {"every object", {{7, 0}, {6, 0}, {5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 63}}, {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Case& change : cases) {
        for (const auto& [index, group] : change.setterCalls)
            children[index]->setReplicatedAttributeChanged(group);
        EXPECT_EQ(manager.changedObjectCount(), change.changed.size()) << change.name;
        EXPECT_EQ(replicate(false), expected(change.changed)) << change.name;
        EXPECT_EQ(replicate(true), expected(change.changed)) << change.name;
        EXPECT_EQ(manager.changedObjectCount(), 0u) << change.name;
        EXPECT_TRUE(replicate(true).empty()) << change.name;
        for (const Node* child : children)
            EXPECT_EQ(child->replicatedAttributesChanged(), 0u) << change.name;
    }
}

// Leaving the tree, by unregistration or by destruction, takes an object out of the changed
// ones; under AddressSanitizer a dangling entry would show on the next replicate.
TEST_F(Replicate, ObjectsThatLeaveAreNotVisited)
{
    auto destroyed = std::make_unique<Leaving>();
    root.registerReplicatedChild(9, destroyed.get());
    children[0]->setReplicatedAttributeChanged(0);
    children[1]->setReplicatedAttributeChanged(0);
    children[2]->setReplicatedAttributeChanged(0);
    destroyed->setReplicatedAttributeChanged(0);
    EXPECT_EQ(manager.changedObjectCount(), 4u);

    root.unRegisterReplicatedChild(children[1]);
    destroyed.reset();
    EXPECT_EQ(manager.changedObjectCount(), 2u);
    EXPECT_EQ(replicate(true), expected({0, 2}));
}

// The mask may be set before the manager knows the object (a read sets it through the setters)
// or cleared behind its back: what counts is the mask when replicating.
TEST_F(Replicate, TheMaskDecides)
{
    Node* early = root.add(10);
    early->setReplicatedAttributeChanged(0);
    root.unRegisterReplicatedChild(early);
    auto* late = new Node;
    late->setReplicatedAttributeChanged(2);
    root.owned.emplace_back(late);
    ASSERT_TRUE(root.registerReplicatedChild(10, late));
    children[3]->setReplicatedAttributeChanged(0);
    children[3]->resetReplicatedAttributesChanged();
    EXPECT_EQ(replicate(false), (Visits{{manager.getUniqueId(late), late}}));
    EXPECT_EQ(manager.changedObjectCount(), 1u);
}

// What the function changes while it runs is visited by the next call, not lost.
TEST_F(Replicate, ChangesMadeWhileReplicatingWaitForTheNextCall)
{
    children[0]->setReplicatedAttributeChanged(0);
    Visits first;
    manager.replicateObjects(
        [&](std::uint32_t id, const ObjectNode* object) {
            first.emplace_back(id, object);
            children[5]->setReplicatedAttributeChanged(1);
        },
        true);
    EXPECT_EQ(first, expected({0}));
    EXPECT_EQ(replicate(true), expected({5}));
}

// A second manager over part of the tree (a memento's, say) leaves the changes with the first,
// and still sees them itself.
TEST_F(Replicate, ASecondManagerOverTheSameObjectsSeesTheirChangesToo)
{
    {
        Manager subtree;
        subtree.setRoot(children[4]);
        children[4]->setReplicatedAttributeChanged(0);
        Visits seen;
        subtree.replicateObjects([&seen](std::uint32_t id, const ObjectNode* object) { seen.emplace_back(id, object); }, false);
        EXPECT_EQ(seen, (Visits{{Manager::ROOT_ID, children[4]}}));
    }
    children[6]->setReplicatedAttributeChanged(0);
    EXPECT_EQ(replicate(true), expected({4, 6}));
}

// A replica follows only its root, so an object destroyed without a message leaves unannounced:
// it takes its unique id and its change with it.
TEST(ReplicaReplicate, AnObjectDestroyedUnannouncedLeavesTheTables)
{
    Node root;
    Manager replica;
    replica.setIsNetworkReplicated(true);
    replica.setRoot(&root);
    auto child = std::make_unique<Leaving>();
    root.registerReplicatedChild(1, child.get());
    ASSERT_TRUE(replica.registerReplicatedObject(child.get(), 5, 1, Manager::ROOT_ID));
    child->setReplicatedAttributeChanged(0);
    EXPECT_EQ(replica.changedObjectCount(), 1u);

    netrep::test::LogCapture log;
    child.reset();
    EXPECT_EQ(replica.get(5), nullptr);
    EXPECT_EQ(replica.changedObjectCount(), 0u);
    EXPECT_TRUE(log.contains("Object 5 was destroyed while registered; its unique id is given back"));
    bool visited = false;
    replica.replicateObjects([&visited](std::uint32_t, const ObjectNode*) { visited = true; }, true);
    EXPECT_FALSE(visited);
    replica.setRoot(nullptr);
}

} // namespace
