/*
 * Drives a manager over a small tree of objects and checks the unique ids it hands out, the events
 * it sends and its count of free ids. The fixture builds the tree and starts recording; setting
 * the root numbers the tree, and a test then edits the tree or the manager and compares events and
 * ids. These ids belong to the manager and differ from the uid a child has under its parent; 0
 * stands for no id. Events pile up in the recorder, so those of the setup are drained before the
 * edit under test.
 */
#include "replication/obj/Manager.h"

#include "TestObjects.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using netrep::obj::Manager;
using netrep::obj::ObjectNode;
using netrep::test::LogCapture;

// Turns each manager callback into one line of text, so order and arguments are compared together.
// "unreg 1 3 d 5" means that d, with id 3, left the parent with id 1, where its uid was 5.
class ManagerRecorder : public Manager::Observer, public netrep::test::Naming {
public:
    std::vector<std::string> events;

    void onObjectRegistered(const std::uint32_t& parent, const std::uint32_t& id, const ObjectNode* object) override
    {
        events.push_back(fmt::format("reg {} {} {}", parent, id, name(object)));
    }
    void onObjectUnRegistered(const std::uint32_t& parent, const std::uint32_t& id, const ObjectNode* object,
        const std::uint32_t& localUid) override
    {
        events.push_back(fmt::format("unreg {} {} {} {}", parent, id, name(object), localUid));
    }
    void onObjectChildMoved(const std::uint32_t& parent, const std::uint32_t& from, const std::uint32_t& to) override
    {
        events.push_back(fmt::format("moved {} {} {}", parent, from, to));
    }
    void onObjectChildSwapped(const std::uint32_t& parent, const std::uint32_t& uid1, const std::uint32_t& uid2) override
    {
        events.push_back(fmt::format("swapped {} {} {}", parent, uid1, uid2));
    }
};

using Events = std::vector<std::string>;

// A model object that leaves its parent when destroyed, after telling its observers.
struct SelfDetachingObject : ObjectNode {
    ~SelfDetachingObject() override
    {
        forceDisconnectFromObserverDestructor();
        if (ObjectNode* parent = replicatedParent())
            parent->unRegisterReplicatedChild(this);
    }
};

// R with c at 3 and d at 5; d holds e at 1. Spare objects f, g, x wait unattached.
struct Show : testing::Test {
    ObjectNode r, c, d, e, f, g, x;
    Manager manager;
    ManagerRecorder recorder;
    LogCapture log;

    void SetUp() override
    {
        recorder.names = {{&r, "R"}, {&c, "c"}, {&d, "d"}, {&e, "e"}, {&f, "f"}, {&g, "g"}, {&x, "x"}};
        r.registerReplicatedChild(3, &c);
        r.registerReplicatedChild(5, &d);
        d.registerReplicatedChild(1, &e);
        manager.observe(&recorder);
    }
    void TearDown() override
    {
        // The root goes first, so the detaching below reaches no observing manager. Members die in
        // reverse order, e before its parent d, so each parent has to let go of its children here.
        manager.setRoot(nullptr);
        for (ObjectNode* object : {&r, &c, &d, &e, &f, &g, &x})
            object->recursiveUnRegisterAllReplicatedChildren();
    }
    std::map<std::string, std::uint32_t> ids() const
    {
        std::map<std::string, std::uint32_t> result;
        for (const auto& [object, name] : recorder.names) {
            // An unmanaged object has id 0 and is left out, so comparing the map also proves which
            // objects are not registered.
            if (const auto id = manager.getUniqueId(object))
                result[name] = id;
        }
        return result;
    }
    Events take()
    {
        Events events;
        events.swap(recorder.events);
        return events;
    }
};

using Ids = std::map<std::string, std::uint32_t>;

TEST_F(Show, RootRegistersWholeTreeInOrder)
{
    ASSERT_TRUE(manager.setRoot(&r));
    EXPECT_EQ(ids(), (Ids{{"R", 1}, {"c", 2}, {"d", 3}, {"e", 4}}));
    EXPECT_EQ(manager.size(), 4u);
    EXPECT_EQ(manager.getMaxUniqueId(), 4u);
    EXPECT_EQ(take(), (Events{"reg 0 1 R", "reg 1 2 c", "reg 1 3 d", "reg 3 4 e"}));
    EXPECT_EQ(manager.get(3), &d);
    EXPECT_EQ(manager.get(0), nullptr);
    EXPECT_FALSE(manager.contains(&x));
    EXPECT_EQ(r.observerSize(), 1u);
}

TEST_F(Show, TreeChangesFollowedInAuthorityMode)
{
    // act edits a freshly numbered tree; next is the id the provider would append with, and unused
    // counts the freed or skipped ids below it.
    struct Case {
        const char* name;
        std::function<void(Show&)> act;
        Events events;
        Ids ids;
        std::uint32_t next;
        std::uint64_t unused;
    };
    const std::vector<Case> cases{
        {"NewChildGetsNextId", [](Show& s) { s.d.registerReplicatedChild(2, &s.f); }, {"reg 3 5 f"},
            {{"R", 1}, {"c", 2}, {"d", 3}, {"e", 4}, {"f", 5}}, 6, 0},
        {"UnregisterTakesSubtreeTopDown",
            [](Show& s) {
                s.d.registerReplicatedChild(2, &s.f);
                s.take();
                // Ids 3, 4 and 5 are freed at the top end, so next falls back to 3 and nothing
                // counts as unused.
                s.r.unRegisterReplicatedChild(&s.d);
            },
            {"unreg 1 3 d 5", "unreg 3 5 f 2", "unreg 3 4 e 1"}, {{"R", 1}, {"c", 2}}, 3, 0},
        {"ReparentGivesFreshIds",
            [](Show& s) {
                s.r.registerReplicatedChild(9, &s.f);
                s.take();
                // Changing parent is a full unregistration and registration: d and e free 3 and 4,
                // then take them again as the lowest free ids, while f keeps 5.
                s.c.registerReplicatedChild(1, &s.d);
            },
            {"unreg 1 3 d 5", "unreg 3 4 e 1", "reg 2 3 d", "reg 3 4 e"},
            {{"R", 1}, {"c", 2}, {"d", 3}, {"e", 4}, {"f", 5}}, 6, 0},
        {"FreedIdReusedLowestFirst",
            [](Show& s) {
                s.r.registerReplicatedChild(9, &s.f);
                s.r.unRegisterReplicatedChild(&s.c);
                s.take();
                s.r.registerReplicatedChild(10, &s.g);
            },
            {"reg 1 2 g"}, {{"R", 1}, {"d", 3}, {"e", 4}, {"f", 5}, {"g", 2}}, 6, 0},
        {"MoveAndSwapKeepIds",
            [](Show& s) {
                s.r.moveReplicatedChild(&s.c, 7);
                s.r.swapReplicatedChildren(&s.c, &s.d);
            },
            {"moved 1 3 7", "swapped 1 7 5"}, {{"R", 1}, {"c", 2}, {"d", 3}, {"e", 4}}, 5, 0},
        {"HintAboveNextLeavesGap",
            [](Show& s) {
                s.manager.insertUniqueIdHint(&s.x, 10);
                // x takes 10, so next becomes 11 and 5 to 9 are gaps. f then fills 5, leaving the
                // four ids 6 to 9 unused.
                s.r.registerReplicatedChild(1, &s.x);
                s.r.registerReplicatedChild(2, &s.f);
            },
            {"reg 1 10 x", "reg 1 5 f"}, {{"R", 1}, {"c", 2}, {"d", 3}, {"e", 4}, {"x", 10}, {"f", 5}}, 11, 4},
        {"HintInUseLeavesSubtreeOut",
            [](Show& s) {
                s.x.registerReplicatedChild(1, &s.g);
                // Id 2 belongs to c, so x is refused and its child g with it. Detaching g
                // afterwards must send nothing, since the manager never registered x.
                s.manager.insertUniqueIdHint(&s.x, 2);
                s.r.registerReplicatedChild(1, &s.x);
                s.x.unRegisterReplicatedChild(&s.g);
            },
            {}, {{"R", 1}, {"c", 2}, {"d", 3}, {"e", 4}}, 5, 0},
        {"DestroyedChildTakesOnlyItsSubtree",
            [](Show& s) {
                auto doomed = std::make_unique<SelfDetachingObject>();
                s.recorder.names[doomed.get()] = "doomed";
                s.c.registerReplicatedChild(1, doomed.get());
                doomed->registerReplicatedChild(1, &s.f);
                s.take();
                doomed.reset();
                // Clears the parent link f got from the destroyed object, before the fixture
                // touches f again.
                s.f.setReplicatedParent(nullptr, 0);
            },
            {"unreg 2 5 doomed 1", "unreg 5 6 f 1"}, {{"R", 1}, {"c", 2}, {"d", 3}, {"e", 4}}, 5, 0},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        manager.setRoot(nullptr);
        // TearDown and SetUp rebuild the tree, so ids begin at 1 for each case and leftovers of
        // one case do not shift the numbers of the next.
        TearDown();
        SetUp();
        manager.setRoot(&r);
        take();
        testCase.act(*this);
        EXPECT_EQ(take(), testCase.events);
        EXPECT_EQ(ids(), testCase.ids);
        EXPECT_EQ(manager.idProvider().nextId(), testCase.next);
        EXPECT_EQ(manager.unusedUniqueIdCount(), testCase.unused);
        // A hint is used up by the registration attempt, whether it succeeded or, as with id 2,
        // was refused.
        EXPECT_EQ(manager.getUniqueIdHint(&x), 0u);
        EXPECT_EQ(manager.root(), &r);
        x.unRegisterAllReplicatedChildren();
        r.unRegisterReplicatedChild(&x);
        r.unRegisterReplicatedChild(&f);
        r.unRegisterReplicatedChild(&g);
    }
}

TEST_F(Show, HintInUseIsLogged)
{
    manager.setRoot(&r);
    ASSERT_TRUE(manager.insertUniqueIdHint(&x, 2));
    r.registerReplicatedChild(1, &x);
    EXPECT_TRUE(log.contains(fmt::format("error [{}] Fail to take id 2 in insert operation",
        static_cast<const void*>(&manager))));
    EXPECT_EQ(manager.getUniqueId(&x), 0u);
    r.unRegisterReplicatedChild(&x);
}

TEST_F(Show, HintsRefuseInvalidIdsAndKeepTheFirst)
{
    EXPECT_FALSE(manager.insertUniqueIdHint(&x, 0));
    EXPECT_FALSE(manager.insertUniqueIdHint(&x, 4294967295u));
    EXPECT_TRUE(manager.insertUniqueIdHint(&x, 4294967294u));
    EXPECT_FALSE(manager.insertUniqueIdHint(&x, 8));
    EXPECT_EQ(manager.getUniqueIdHint(&x), 4294967294u);
    EXPECT_TRUE(manager.removeUniqueIdHint(&x));
    EXPECT_FALSE(manager.removeUniqueIdHint(&x));
}

TEST_F(Show, ReplicatedModeRegistersOnlyWhatItIsTold)
{
    manager.setRoot(&r);
    take();
    manager.setIsNetworkReplicated(true);
    // Switching over reports only the root's removal, though c, d and e lose their ids too. The
    // root is back at id 1 without a reg line.
    EXPECT_EQ(take(), (Events{"unreg 0 1 R 0"}));
    EXPECT_EQ(ids(), (Ids{{"R", 1}}));
    EXPECT_EQ(c.observerSize(), 0u);
    // In this mode edits to the tree neither assign ids nor send events; objects enter through
    // registerReplicatedObject with an id chosen by the caller.
    r.registerReplicatedChild(9, &f);
    r.moveReplicatedChild(&c, 8);
    EXPECT_EQ(ids(), (Ids{{"R", 1}}));
    EXPECT_TRUE(take().empty());
    EXPECT_TRUE(manager.registerReplicatedObject(&f, 40, 0, 0));
    EXPECT_FALSE(manager.registerReplicatedObject(&g, 40, 0, 0));
    EXPECT_FALSE(manager.registerReplicatedObject(&g, 0, 0, 0));
    EXPECT_EQ(manager.getUniqueId(&f), 40u);
    EXPECT_EQ(f.observerSize(), 0u);

    manager.setIsNetworkAuthority(true);
    // Taking authority numbers the tree afresh by uid under R: d at 5 gets 2 and its child e 3,
    // then c at 8 gets 4 and f at 9 gets 5. The id 40 given by hand is dropped.
    EXPECT_EQ(ids(), (Ids{{"R", 1}, {"d", 2}, {"e", 3}, {"c", 4}, {"f", 5}}));
}

TEST_F(Show, DestroyingTheRootForgetsEverything)
{
    auto root = std::make_unique<ObjectNode>();
    recorder.names[root.get()] = "root";
    root->registerReplicatedChild(1, &x);
    manager.setRoot(root.get());
    take();
    root.reset();
    // x had an id as well, yet only the root's removal is reported; the checks below show that x
    // is forgotten and unobserved all the same.
    EXPECT_EQ(take(), (Events{"unreg 0 1 root 0"}));
    EXPECT_EQ(manager.size(), 0u);
    EXPECT_EQ(manager.root(), nullptr);
    EXPECT_EQ(x.observerSize(), 0u);
    x.setReplicatedParent(nullptr, 0);
}

TEST_F(Show, NormalisationClosesGaps)
{
    r.registerReplicatedChild(9, &f);
    manager.setRoot(&r);
    d.unRegisterReplicatedChild(&e);
    r.unRegisterReplicatedChild(&c);
    ASSERT_EQ(ids(), (Ids{{"R", 1}, {"d", 3}, {"f", 5}}));
    take();
    EXPECT_TRUE(manager.normalizedNetworkObjects());
    // Ids 2 and 4 are gaps. The object with the highest id, f at 5, moves down to 2, after which 1
    // to 3 are in use and next is 4. Observers get no event for the change.
    EXPECT_EQ(ids(), (Ids{{"R", 1}, {"d", 3}, {"f", 2}}));
    EXPECT_EQ(manager.idProvider().nextId(), 4u);
    EXPECT_EQ(manager.unusedUniqueIdCount(), 0u);
    EXPECT_TRUE(take().empty());
}

TEST_F(Show, MoveAndSwapOfUniqueIds)
{
    manager.setRoot(&r);
    EXPECT_FALSE(manager.moveReplicatedObject(&c, 2));
    EXPECT_FALSE(manager.moveReplicatedObject(&c, 3));
    EXPECT_FALSE(manager.moveReplicatedObject(&c, 4294967295u));
    EXPECT_TRUE(manager.moveReplicatedObject(&c, 9));
    EXPECT_EQ(manager.get(9), &c);
    EXPECT_EQ(manager.get(2), nullptr);
    // Moving c from 2 to 9 frees 2 and skips 5 to 8, which makes five unused ids.
    EXPECT_EQ(manager.unusedUniqueIdCount(), 5u);
    EXPECT_TRUE(manager.swapReplicatedObjects(&c, &d));
    EXPECT_EQ(ids(), (Ids{{"R", 1}, {"c", 3}, {"d", 9}, {"e", 4}}));
    EXPECT_FALSE(manager.swapReplicatedObjects(&c, &x));
}

TEST_F(Show, ReplicateVisitsChangedObjects)
{
    manager.setRoot(&r);
    c.setReplicatedAttributeChanged(1);
    e.setReplicatedAttributeChanged(2);
    std::map<std::uint32_t, const ObjectNode*> seen;
    // The flag false leaves the change marks in place, so the next call sees c and e again; true
    // clears them, which is why the third visits nothing.
    manager.replicateObjects([&seen](std::uint32_t id, const ObjectNode* object) { seen[id] = object; }, false);
    EXPECT_EQ(seen, (std::map<std::uint32_t, const ObjectNode*>{{2, &c}, {4, &e}}));
    seen.clear();
    manager.replicateObjects([&seen](std::uint32_t id, const ObjectNode* object) { seen[id] = object; }, true);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(c.replicatedAttributesChanged(), 0u);
    seen.clear();
    manager.replicateObjects([&seen](std::uint32_t id, const ObjectNode* object) { seen[id] = object; }, true);
    EXPECT_TRUE(seen.empty());
    manager.replicateObjects({}, true);
}

TEST_F(Show, StatusNamesInLog)
{
    for (const auto& [status, name] : std::vector<std::pair<std::uint32_t, std::string>>{
             {9, "ResourceExhausted"}, {2, "Unknown"}, {40, "Unknown"}, {16, "DataLoss"}}) {
        log.clear();
        manager.setLastError(static_cast<netrep::obj::fbs::Status>(status));
        EXPECT_EQ(log.text(),
            fmt::format("info [{}] Error have been set to {}\n", static_cast<const void*>(&manager), name));
        EXPECT_EQ(static_cast<std::uint32_t>(manager.lastError()), status);
    }
}

TEST_F(Show, UnimplementedIdsAndObservers)
{
    EXPECT_TRUE(manager.insertUnImplementedId(7, {2, 5}));
    // The pair holds the parent's id and the local uid. A second insert for id 7 is refused and
    // the first pair stays; failed lookups in either direction give zeros.
    EXPECT_FALSE(manager.insertUnImplementedId(7, {3, 6}));
    EXPECT_TRUE(manager.isIdUnImplemented(7));
    EXPECT_EQ(manager.getIdUnImplementedInfo(7).localUid, 5u);
    EXPECT_EQ(manager.getIdUnImplementedInfo(8).parentUniqueId, 0u);
    EXPECT_EQ(manager.getIdFromUnImplementedInfo({2, 5}), 7u);
    EXPECT_EQ(manager.getIdFromUnImplementedInfo({2, 6}), 0u);
    EXPECT_TRUE(manager.removeUnImplementedId(7));
    EXPECT_FALSE(manager.removeUnImplementedId(7));

    EXPECT_FALSE(manager.observe(&recorder));
    EXPECT_TRUE(manager.stopObserve(&recorder));
    EXPECT_FALSE(manager.isObserverPresent(&recorder));
    EXPECT_TRUE(manager.clearRoot());
}

TEST_F(Show, ManagerLeavesTheTreeUnobserved)
{
    {
        Manager scoped;
        scoped.setRoot(&r);
        // The fixture's own manager has no root here, so the one observer is scoped. Its
        // destructor must withdraw from the whole tree, since r and e live on.
        EXPECT_EQ(e.observerSize(), 1u);
    }
    EXPECT_EQ(r.observerSize(), 0u);
    EXPECT_EQ(e.observerSize(), 0u);
}

TEST(ManagerOrder, HintlessSubtreesNumberedDepthFirst)
{
    ObjectNode r, c, d, cx, cy, dz;
    r.registerReplicatedChild(3, &c);
    r.registerReplicatedChild(5, &d);
    c.registerReplicatedChild(1, &cx);
    c.registerReplicatedChild(2, &cy);
    d.registerReplicatedChild(4, &dz);
    Manager manager;
    manager.setRoot(&r);
    // c's subtree is numbered completely before d. Under c the child at uid 2 comes before the one
    // at 1, whereas r's own children go from low to high.
    const std::vector<const ObjectNode*> expected{&r, &c, &cy, &cx, &d, &dz};
    for (std::uint32_t id = 1; id <= expected.size(); ++id)
        EXPECT_EQ(manager.get(id), expected[id - 1]) << id;
    manager.setRoot(nullptr);
    r.recursiveUnRegisterAllReplicatedChildren();
}

} // namespace
