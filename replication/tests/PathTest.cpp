/*
 * Checks paths of local uids that lead from one object down to another. A path is built between
 * two live objects and resolved again, uid by uid, from a start object, so it goes stale when an
 * object on it moves. Copies share one list until they take ownership.
 */
#include "replication/obj/Path.h"

#include "TestObjects.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using netrep::obj::ObjectNode;
using netrep::obj::Path;
using Uids = Path::Uids;

struct Tree : testing::Test {
    ObjectNode root, a, b, stray;
    void SetUp() override
    {
        root.registerReplicatedChild(2, &a);
        a.registerReplicatedChild(7, &b);
    }
    void TearDown() override { root.recursiveUnRegisterAllReplicatedChildren(); }
};

TEST(Path, ListIsWalkedRootFirstAndStoredLeafFirst)
{
    const Path path{2, 7};
    EXPECT_EQ(path.uids(), (Uids{7, 2}));
    // at counts from the root end, so at(0) is the last stored uid.
    EXPECT_EQ(path.at(0), 2u);
    EXPECT_EQ(path.at(1), 7u);
    EXPECT_THROW(path.at(2), std::out_of_range);
    EXPECT_TRUE(Path().empty());
}

TEST_F(Tree, FindResolvesFromTheStart)
{
    EXPECT_EQ(Path{}.find(&root), &root);
    EXPECT_EQ(Path{}.find(nullptr), nullptr);
    EXPECT_EQ((Path{2, 7}).find(&root), &b);
    EXPECT_EQ((Path{2, 7}).find<ObjectNode>(&root), &b);
    EXPECT_EQ((Path{2, 8}).find(&root), nullptr);
    EXPECT_EQ((Path{3}).find(&root), nullptr);
    // The path resolves to b, but b is no Node, so the typed lookup gives null.
    EXPECT_EQ((Path{2, 7}).find<netrep::test::Node>(&root), nullptr);
}

// A failure is no path at all, never the empty path that would resolve to the start.
TEST_F(Tree, PathsBetweenObjects)
{
    struct Case {
        const char* name;
        const ObjectNode* from;
        const ObjectNode* to;
        std::optional<Uids> expected;
    };
    // A null start stands for the topmost ancestor. stray has no parent and is its own top, so its
    // path is empty rather than missing.
    const std::vector<Case> cases{
        {"ToRoot", nullptr, &b, Uids{7, 2}},
        {"FromParent", &a, &b, Uids{7}},
        {"FromDescendant", &b, &a, std::nullopt},
        {"FromUnrelated", &stray, &b, std::nullopt},
        {"Itself", &root, &root, Uids{}},
        {"ToNull", &root, nullptr, std::nullopt},
        {"RootToRoot", nullptr, &root, Uids{}},
        {"Unattached", nullptr, &stray, Uids{}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto path = Path::pathBetweenObjects(testCase.from, testCase.to);
        ASSERT_EQ(path.has_value(), testCase.expected.has_value());
        if (path) {
            EXPECT_EQ(path->uids(), *testCase.expected);
        }
    }
    EXPECT_EQ(Path::pathToRoot(&b)->find(&root), &b);
    EXPECT_FALSE(Path::pathToRoot(nullptr).has_value());
}

TEST_F(Tree, DetachedSubtreeAndMovedObject)
{
    const Path old = *Path::pathToRoot(&b);
    ASSERT_TRUE(a.moveReplicatedChild(&b, 9));
    EXPECT_EQ(old.find(&root), nullptr);
    ASSERT_TRUE(root.unRegisterReplicatedChild(&a));
    // Once a is detached it is the top of b's tree, so only b's uid 9 is left.
    EXPECT_EQ(Path::pathToRoot(&b)->uids(), Uids{9});
    // a is attached again so that TearDown, which starts at root, also reaches b.
    root.registerReplicatedChild(2, &a);
}

TEST(Path, CopiesShareUntilOwned)
{
    Path first{2, 7};
    Path copy = first;
    EXPECT_EQ(&copy.uids(), &first.uids());
    EXPECT_EQ(copy, first);

    const auto* storage = &first.uids();
    copy.takeOwnership(true);
    EXPECT_NE(&copy.uids(), storage);
    EXPECT_EQ(copy, first);
    copy.mutableUids().push_back(1);
    EXPECT_EQ(first.uids(), (Uids{7, 2}));
    EXPECT_NE(copy, first);

    const auto* own = &copy.uids();
    copy.takeOwnership(true);
    EXPECT_EQ(&copy.uids(), own);

    Path emptied = first;
    // With false the new list starts empty instead of as a copy.
    emptied.takeOwnership(false);
    EXPECT_TRUE(emptied.empty());
    EXPECT_EQ(first.uids(), (Uids{7, 2}));

    Path shared = first;
    // reverse does not take ownership first, so it also turns the list that first shares.
    shared.reverse();
    EXPECT_EQ(first.uids(), (Uids{2, 7}));
    EXPECT_EQ((Path{2, 7}), (Path{2, 7}));
    EXPECT_NE((Path{2, 7}), (Path{7, 2}));
}

} // namespace
