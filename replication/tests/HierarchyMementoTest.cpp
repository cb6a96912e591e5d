/*
 * Checks that a memento can save a subtree or a whole manager and later restore it. Each test
 * starts from the same six-object tree and compares `describe` texts taken before and after.
 * Content survives a restore and can be used again, while a refused save or restore leaves the
 * tree as it was.
 */
#include "replication/obj/HierarchyMemento.h"

#include "TestObjects.h"

#include <gtest/gtest.h>

namespace {

using netrep::obj::HierarchyMemento;
using netrep::obj::Manager;
using netrep::test::describe;
using netrep::test::LogCapture;
using netrep::test::Node;

// The root has children 3 (`item`) and 4; `item` has 2 and 5, and 5 has a leaf 1. `root` is
// declared before `manager`, so the manager is destroyed while the root still exists.
struct Subtree : testing::Test {
    Node root{1, "root"};
    Node* item = nullptr;
    Manager manager;

    void SetUp() override
    {
        item = root.add(3, 30, "item");
        item->add(2, 32, "first");
        item->add(5, 35, "second")->add(1, 351, "leaf");
        root.add(4, 40, "sibling");
        manager.setRoot(&root);
    }
};

TEST_F(Subtree, SnapshotChangeRestoreTwice)
{
    HierarchyMemento memento;
    ASSERT_TRUE(memento.save(item, 1));
    const std::string saved = describe(item);

    item->child(2)->value = -1;
    item->unRegisterReplicatedChild(5);
    item->add(9, 90, "added later");
    // Shows that `describe` sees the edits (a value, a removal, an addition); otherwise the
    // equality after restoring would prove nothing.
    ASSERT_NE(describe(item), saved);

    ASSERT_TRUE(memento.restore(item, 0));
    EXPECT_EQ(describe(item), saved);
    const std::string firstIds = describe(&root, &manager);
    item->child(5)->label = "changed again";
    ASSERT_TRUE(memento.restore(item, 0));
    EXPECT_EQ(describe(item), saved);
    // Restoring a second time must give the same text as the first, with the manager taken into
    // account.
    EXPECT_EQ(describe(&root, &manager), firstIds);
    // Six again: the object added under 9 is gone, and the removed 5 is back with its leaf.
    EXPECT_EQ(manager.size(), 6u);
    EXPECT_EQ(manager.getUniqueId(&root), 1u);
}

TEST_F(Subtree, WholeManagerSnapshotIntoAnotherTree)
{
    HierarchyMemento memento;
    ASSERT_TRUE(memento.save(manager, 0));
    Node other;
    Manager otherManager;
    otherManager.setRoot(&other);
    ASSERT_TRUE(memento.restore(otherManager, 0));
    EXPECT_EQ(describe(&other, &otherManager), describe(&root, &manager));
}

TEST_F(Subtree, LeafSnapshotHoldsOneEntry)
{
    HierarchyMemento memento;
    ASSERT_TRUE(memento.save(item->child(2), 0));
    const auto* tree = Manager::flatbuffersReadRoot({memento.data(), memento.size()});
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->objects()->size(), 1u);
    // Ids in a subtree snapshot are its own: the manager's id 1 belongs to the root, yet this leaf
    // is entry 1.
    EXPECT_EQ(tree->objects()->Get(0)->uniqueId(), 1u);
}

TEST_F(Subtree, RefusalsKeepContentAndTree)
{
    HierarchyMemento memento;
    const std::string tree = describe(&root, &manager);
    EXPECT_FALSE(memento.restore(item, 0));
    EXPECT_FALSE(memento.save(static_cast<const netrep::obj::ObjectNode*>(nullptr), 0));
    Manager rootless;
    EXPECT_FALSE(memento.save(rootless, 0));
    EXPECT_TRUE(memento.empty());

    ASSERT_TRUE(memento.save(item, 0));
    // A refused save must not disturb what an earlier save stored.
    const auto size = memento.size();
    EXPECT_FALSE(memento.save(rootless, 0));
    EXPECT_EQ(memento.size(), size);
    EXPECT_FALSE(memento.restore(rootless, 0));
    EXPECT_FALSE(memento.restore(static_cast<netrep::obj::ObjectNode*>(nullptr), 0));

    memento.clear();
    EXPECT_TRUE(memento.empty());
    EXPECT_FALSE(memento.restore(item, 0));
    // One comparison at the end covers all the refusals above, since the successful save does not
    // alter the tree either.
    EXPECT_EQ(describe(&root, &manager), tree);
}

TEST_F(Subtree, MovedMementoRestores)
{
    HierarchyMemento first;
    ASSERT_TRUE(first.save(item, 0));
    HierarchyMemento second = std::move(first);
    EXPECT_TRUE(first.empty());
    // Capturing starts after the save and the move, so the empty log speaks for the restore alone.
    LogCapture log;
    EXPECT_TRUE(second.restore(item, 0));
    EXPECT_EQ(log.text(), "");
}

} // namespace
