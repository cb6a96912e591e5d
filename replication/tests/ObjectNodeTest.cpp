/*
 * Checks how an object node keeps its table of children, keyed by local uid, and what it tells its
 * observers. The fixture tests edit two parents watched by one text recorder and compare events,
 * uids and log, while a long random run compares the table with a std::map. A child has one parent
 * at a time, and uid 0 once detached. The last tests cover observers, changed-attribute bits and
 * the answers a plain node gives to reading and writing.
 */
#include "replication/obj/ObjectNode.h"

#include "TestObjects.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using netrep::obj::ObjectNode;
using netrep::test::LogCapture;

// Records every notification as text, naming objects by the names it was given.
class Recorder : public ObjectNode::Observer, public netrep::test::Naming {
public:
    std::vector<std::string> events;

    void onObservedReplicatedObjectChildrenRegistered(ObjectNode* parent, ObjectNode* child) override
    {
        events.push_back("reg " + name(parent) + " " + name(child) + "@" + std::to_string(child->uid()));
    }
    // Called after the child has been detached: its uid is already 0 and its parent gone, so the
    // old uid arrives as an argument.
    void onObservedReplicatedObjectChildrenUnRegistered(ObjectNode* parent, ObjectNode* child, std::uint32_t formerUid) override
    {
        events.push_back("unreg " + name(parent) + " " + name(child) + " was " + std::to_string(formerUid) + " now "
            + std::to_string(child->uid()) + (child->replicatedParent() ? " attached" : " detached"));
    }
    // Both uids are read after the exchange, so a swap of a at 3 and b at 7 is recorded as "a@7
    // b@3".
    void onObservedReplicatedObjectChildSwapped(ObjectNode* parent, ObjectNode* child1, ObjectNode* child2) override
    {
        events.push_back("swap " + name(parent) + " " + name(child1) + "@" + std::to_string(child1->uid()) + " "
            + name(child2) + "@" + std::to_string(child2->uid()));
    }
    void onObservedReplicatedObjectChildMoved(ObjectNode* parent, ObjectNode* child, std::uint32_t formerUid) override
    {
        events.push_back("move " + name(parent) + " " + name(child) + " " + std::to_string(formerUid) + "->"
            + std::to_string(child->uid()));
    }
    void onObserverReplicatedObjectDestroyed(ObjectNode* object) override { events.push_back("destroyed " + name(object)); }
};

// Two observed parents and three loose children. The recorder is declared before the nodes and so
// outlives them, which it must, because p and q send it a last event when they are destroyed.
struct Family : testing::Test {
    Recorder recorder;
    ObjectNode p, q, a, b, c;
    LogCapture log;

    void SetUp() override
    {
        recorder.names = {{&p, "P"}, {&q, "Q"}, {&a, "a"}, {&b, "b"}, {&c, "c"}};
        p.observe(&recorder);
        q.observe(&recorder);
    }
    void TearDown() override
    {
        p.unRegisterAllReplicatedChildren();
        q.unRegisterAllReplicatedChildren();
    }
};

struct RegisterCase {
    std::string name;
    std::uint32_t uid;
    bool accepted;
};

class RegisterUids : public Family, public testing::WithParamInterface<RegisterCase> {};

TEST_P(RegisterUids, OnlyValidLocalUidsAreAcceptedWithoutLog)
{
    // A uid outside 1 to 2147483646 is refused without a trace: the child keeps uid 0, no event is
    // sent and nothing is logged.
    EXPECT_EQ(p.registerReplicatedChild(GetParam().uid, &a), GetParam().accepted);
    EXPECT_EQ(a.uid(), GetParam().accepted ? GetParam().uid : 0u);
    EXPECT_EQ(p.replicatedChildrenCount(), GetParam().accepted ? 1u : 0u);
    EXPECT_EQ(recorder.events.size(), GetParam().accepted ? 1u : 0u);
    EXPECT_EQ(log.text(), "");
}

INSTANTIATE_TEST_SUITE_P(Edges, RegisterUids,
    testing::Values(RegisterCase{"Zero", 0, false}, RegisterCase{"One", 1, true}, RegisterCase{"Highest", 2147483646u, true},
        RegisterCase{"AboveRange", 2147483647u, false}, RegisterCase{"Max", 4294967295u, false}),
    [](const auto& test) { return test.param.name; });

TEST_F(Family, OccupiedUidIsRefusedWithError)
{
    ASSERT_TRUE(p.registerReplicatedChild(3, &a));
    EXPECT_FALSE(p.registerReplicatedChild(3, &b));
    // Even the child that already sits at 3 is refused there, unlike moveReplicatedChild, which
    // accepts a child's own uid.
    EXPECT_FALSE(p.registerReplicatedChild(3, &a));
    EXPECT_EQ(p.getReplicatedChild(3), &a);
    EXPECT_EQ(b.replicatedParent(), nullptr);
    EXPECT_TRUE(log.contains("error [" + fmt::format("{}", static_cast<const void*>(&p))
        + "] Fail to register child object at id 3, another object is already registered there"));
    EXPECT_FALSE(p.registerReplicatedChild(2, nullptr));
}

TEST_F(Family, NotificationsOfEveryTreeChange)
{
    struct Case {
        std::string name;
        std::function<bool(Family&)> act;
        std::vector<std::string> events;
    };
    // Each case starts with a at 3 and b at 7 under p, and c with no parent. act returns true when
    // the call did what the name says, so the cases that expect a refusal negate the result.
    const std::vector<Case> cases{
        {"RegisterAgainInSameParentMoves", [](Family& f) { return f.p.registerReplicatedChild(9, &f.a); },
            {"move P a 3->9"}},
        {"RegisterInOtherParentLeavesFirst", [](Family& f) { return f.q.registerReplicatedChild(1, &f.a); },
            {"unreg P a was 3 now 0 detached", "reg Q a@1"}},
        {"MoveOntoOwnUidIsSilent", [](Family& f) { return f.p.moveReplicatedChild(&f.a, 3); }, {}},
        {"MoveOntoOccupiedUidFails", [](Family& f) { return !f.p.moveReplicatedChild(3, 7); }, {}},
        {"MoveByUid", [](Family& f) { return f.p.moveReplicatedChild(3, 4); }, {"move P a 3->4"}},
        {"SwapExchangesUids", [](Family& f) { return f.p.swapReplicatedChildren(3, 7); }, {"swap P a@7 b@3"}},
        {"SwapWithItselfFails", [](Family& f) { return !f.p.swapReplicatedChildren(&f.a, &f.a); }, {}},
        {"SwapWithForeignChildFails", [](Family& f) { return !f.p.swapReplicatedChildren(&f.a, &f.c); }, {}},
        {"UnregisterByUid", [](Family& f) { return f.p.unRegisterReplicatedChild(7); },
            {"unreg P b was 7 now 0 detached"}},
        {"UnregisterForeignChildFails", [](Family& f) { return !f.p.unRegisterReplicatedChild(&f.c); }, {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // One case leaves a under q, so both parents are emptied before a and b are put back.
        p.unRegisterAllReplicatedChildren();
        q.unRegisterAllReplicatedChildren();
        ASSERT_TRUE(p.registerReplicatedChild(3, &a));
        ASSERT_TRUE(p.registerReplicatedChild(7, &b));
        recorder.events.clear();
        EXPECT_TRUE(testCase.act(*this));
        EXPECT_EQ(recorder.events, testCase.events);
    }
    // None of these refusals is logged, in contrast to registering at an occupied uid.
    EXPECT_EQ(log.text(), "");
}

TEST_F(Family, SwapAndMoveLeaveConsistentMaps)
{
    ASSERT_TRUE(p.registerReplicatedChild(3, &a));
    ASSERT_TRUE(p.registerReplicatedChild(7, &b));
    ASSERT_TRUE(p.swapReplicatedChildren(&a, &b));
    EXPECT_EQ(p.getReplicatedChild(3), &b);
    EXPECT_EQ(p.getReplicatedChild(7), &a);
    // After the swap a sits at 7 and b at 3; moving a to 1 puts it in front, since the children
    // are walked in rising uid order.
    ASSERT_TRUE(p.moveReplicatedChild(&a, 1));
    std::vector<std::uint32_t> order;
    p.doForeachReplicatedChild([&order](ObjectNode* child) {
        order.push_back(child->uid());
        return true;
    });
    EXPECT_EQ(order, (std::vector<std::uint32_t>{1, 3}));
    int visited = 0;
    p.doForeachReplicatedChild([&visited](ObjectNode*) { return ++visited < 1; });
    EXPECT_EQ(visited, 1);
    p.doForeachReplicatedChild({});
}

TEST_F(Family, LastUnregistrationFreesTheChildrenMap)
{
    ASSERT_TRUE(p.registerReplicatedChild(1, &a));
    // Childless, q returns an empty table that p shares whenever it has no children either. p
    // returns its own while a is attached and the shared one again after the last child has left,
    // so a reference taken earlier does not follow the node.
    const ObjectNode::Children& shared = q.replicatedChildren();
    EXPECT_NE(&p.replicatedChildren(), &shared);
    ASSERT_TRUE(p.unRegisterReplicatedChild(&a));
    EXPECT_EQ(p.replicatedChildrenCount(), 0u);
    EXPECT_EQ(&p.replicatedChildren(), &shared);
    EXPECT_FALSE(p.unRegisterReplicatedChild(&a));
}

// The children table against a std::map over random edits, most at its two ends as a list's
// appends, clears and queues make them: same children in the same order, same lookups.
TEST(ChildTable, RandomEditsMatchAnOrderedMap)
{
    ObjectNode pool[64];
    std::vector<ObjectNode*> free;
    for (ObjectNode& node : pool)
        free.push_back(&node);
    ObjectNode parent;
    std::map<std::uint32_t, ObjectNode*> model;
    // The fixed seed makes each run replay the same edits, so a failing step number can be reached
    // again.
    std::mt19937 random(7);
    std::uint32_t next = 1;
    for (int step = 0; step < 4000; ++step) {
        const int action = int(random() % 6);
        // With no spare node left, actions 0 and 1 fall through to the removal branch and take out
        // a random child. A removal drawn on an empty model edits nothing in that step.
        if (action <= 1 && !free.empty()) {
            // At the back, or anywhere below it.
            const std::uint32_t uid = action == 0 ? next++ : 1 + random() % next;
            // No uid in use exceeds next, so a free one from next++ lands at the back. It may be
            // taken: with next 5, action 1 can draw 5, and a later append then finds it occupied,
            // skips it and leaves next at 6.
            if (model.count(uid) == 0) {
                ASSERT_TRUE(parent.registerReplicatedChild(uid, free.back()));
                model[uid] = free.back();
                free.pop_back();
            }
        } else if (action <= 3 && !model.empty()) {
            // The front one, or any.
            auto it = action == 2 ? model.begin() : std::next(model.begin(), long(random() % model.size()));
            ASSERT_TRUE(parent.unRegisterReplicatedChild(it->second));
            free.push_back(it->second);
            model.erase(it);
        } else if (action == 4 && model.size() >= 2) {
            auto first = std::next(model.begin(), long(random() % model.size()));
            auto second = std::next(model.begin(), long(random() % model.size()));
            if (first != second) {
                ASSERT_TRUE(parent.swapReplicatedChildren(first->second, second->second));
                std::swap(first->second, second->second);
            }
        } else if (action == 5 && !model.empty()) {
            auto it = std::next(model.begin(), long(random() % model.size()));
            const std::uint32_t to = 1 + random() % next;
            if (model.count(to) == 0) {
                ASSERT_TRUE(parent.moveReplicatedChild(it->second, to));
                // Inserting leaves the iterator valid in a std::map, so the node can be copied to
                // its new key before the old entry goes.
                model[to] = it->second;
                model.erase(it);
            }
        }
        const auto& children = parent.replicatedChildren();
        std::vector<std::pair<std::uint32_t, ObjectNode*>> entries;
        for (const auto& [uid, child] : children)
            entries.emplace_back(uid, child);
        ASSERT_EQ(entries, decltype(entries)(model.begin(), model.end())) << "step " << step;
        // The probe runs from 0, which is never a uid, up to next. The count check comes first
        // because model[probe] would insert a missing key.
        const std::uint32_t probe = random() % (next + 1);
        ASSERT_EQ(parent.getReplicatedChild(probe), model.count(probe) ? model[probe] : nullptr);
        for (const auto& [uid, child] : model)
            ASSERT_EQ(child->uid(), uid);
    }
    parent.unRegisterAllReplicatedChildren();
}

TEST_F(Family, PersistentChildrenStayPinned)
{
    EXPECT_FALSE(p.registerPersistentChild(0, &a));
    EXPECT_TRUE(log.contains("Can't register persistent child at invalid uid 0"));
    ASSERT_TRUE(p.registerPersistentChild(5, &a));
    EXPECT_FALSE(p.registerPersistentChild(5, &b));
    // At a pinned uid the pinned object itself is returned; at 6 there is none to give.
    EXPECT_EQ(p.createReplicatedChild(5), &a);
    EXPECT_EQ(p.createReplicatedChild(6), nullptr);
    ASSERT_TRUE(p.registerReplicatedChild(6, &c));
    EXPECT_FALSE(p.moveReplicatedChild(&a, 8));
    EXPECT_FALSE(p.swapReplicatedChildren(&a, &c));

    // Unregistering detaches the child but keeps the pin, so forcing the registration puts a back
    // at 5.
    ASSERT_TRUE(p.unRegisterReplicatedChild(&a));
    EXPECT_TRUE(p.isPersistentChild(5));
    p.forceRegisterPersistentChildren();
    EXPECT_EQ(p.getReplicatedChild(5), &a);

    ASSERT_TRUE(p.unRegisterReplicatedChild(&a));
    // The pin does not reserve the uid against others. Once c holds 5, the forced registration
    // leaves it there and a stays detached.
    ASSERT_TRUE(p.moveReplicatedChild(&c, 5));
    p.forceRegisterPersistentChildren();
    EXPECT_EQ(p.getReplicatedChild(5), &c);
    EXPECT_EQ(a.replicatedParent(), nullptr);
}

TEST_F(Family, RecursiveUnregistrationGoesDeepestFirst)
{
    recorder.names.emplace(&a, "a");
    a.observe(&recorder);
    ASSERT_TRUE(p.registerReplicatedChild(1, &a));
    ASSERT_TRUE(a.registerReplicatedChild(1, &b));
    ASSERT_TRUE(p.registerReplicatedChild(2, &c));
    recorder.events.clear();
    p.recursiveUnRegisterAllReplicatedChildren();
    // a is observed too, so b's departure shows: b leaves a before a leaves P, and c follows as
    // the next uid.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"unreg a b was 1 now 0 detached",
                                   "unreg P a was 1 now 0 detached", "unreg P c was 2 now 0 detached"}));
    a.stopObserve(&recorder);
}

TEST(ObjectObservers, AddRemoveAndDestruction)
{
    Recorder first;
    Recorder second;
    auto object = std::make_unique<ObjectNode>();
    first.names[object.get()] = "o";
    second.names[object.get()] = "o";
    EXPECT_TRUE(object->observe(&first));
    EXPECT_FALSE(object->observe(&first));
    EXPECT_TRUE(object->observe(&second));
    EXPECT_EQ(object->observerSize(), 2u);
    EXPECT_TRUE(object->stopObserve(&second));
    EXPECT_FALSE(object->stopObserve(&second));
    EXPECT_TRUE(object->observe(&second));
    object.reset();
    EXPECT_EQ(first.events, std::vector<std::string>{"destroyed o"});
    EXPECT_EQ(second.events, std::vector<std::string>{"destroyed o"});
}

TEST(ObjectObservers, ObjectCannotObserveItself)
{
    struct SelfWatcher : ObjectNode, Recorder {};
    SelfWatcher watcher;
    // The Recorder part of the object has another address than its ObjectNode part, so the refusal
    // cannot rest on comparing the two as raw addresses.
    EXPECT_FALSE(watcher.observe(static_cast<Recorder*>(&watcher)));
    EXPECT_EQ(watcher.observerSize(), 0u);
}

TEST(ObjectState, ChangedGroupsUidHookAndDefaults)
{
    struct Counting : ObjectNode {
        int uidChanges = 0;
        void onUidChanged() override { ++uidChanges; }
    } object;
    object.setReplicatedAttributeChanged(3);
    EXPECT_TRUE(object.hasReplicatedAttributeChanged(3));
    // Groups share 64 bits, so 67 lands on bit 67 - 64 = 3 and cannot be told from group 3; bit 3
    // gives the value 8.
    EXPECT_TRUE(object.hasReplicatedAttributeChanged(67));
    EXPECT_EQ(object.replicatedAttributesChanged(), 8u);
    object.setReplicatedAttributeChanged(67);
    object.setReplicatedAttributeChanged(63);
    EXPECT_EQ(object.replicatedAttributesChanged(), 8u | (std::uint64_t{1} << 63));
    object.resetReplicatedAttributesChanged();
    EXPECT_EQ(object.replicatedAttributesChanged(), 0u);

    object.setUid(4);
    object.setUid(4);
    object.setUid(0);
    // The hook runs for 0 to 4 and for 4 to 0; setting 4 again changes nothing.
    EXPECT_EQ(object.uidChanges, 2);

    flatbuffers::FlatBufferBuilder builder;
    EXPECT_EQ(object.flatbuffersWrite(builder, netrep::ALL_ATTRIBUTES, 0), 0u);
    EXPECT_TRUE(object.flatbuffersRead(nullptr, 0));
    EXPECT_EQ(object.flatbuffersIdentifier(), nullptr);
    EXPECT_EQ(object.jsonParser(), nullptr);
    EXPECT_EQ(object.replicatedObjectName(), "");
}

// Only a class that names its table type reads fields: one without refuses even a buffer that
// carries its identifier, and says so.
TEST(ObjectState, AnObjectWithoutATableRefusesToRead)
{
    struct Identified : ObjectNode {
        const char* flatbuffersIdentifier() const override { return "TNod"; }
        std::string replicatedObjectName() const override { return "identified"; }
    } identified;
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(netrep::test::fbs::CreateNode(builder, 7), "TNod");
    // 64-bit words give the bytes 8-byte alignment for the reader. Dividing and adding one leaves
    // enough room for any size: 20 bytes take 20 / 8 + 1 = 3 words, or 24 bytes.
    std::vector<std::uint64_t> storage(builder.GetSize() / 8 + 1);
    auto* bytes = reinterpret_cast<std::uint8_t*>(storage.data());
    std::copy_n(builder.GetBufferPointer(), builder.GetSize(), bytes);

    LogCapture log;
    EXPECT_EQ(identified.flatbuffersReadRoot({bytes, builder.GetSize()}), nullptr);
    EXPECT_EQ(log.text(),
        fmt::format("error [{}] Refused a buffer of {} bytes: object 'identified' names no table type to read it "
                    "with\n",
            static_cast<const void*>(&identified), builder.GetSize()));
    netrep::test::Node node;
    // The same bytes load into a node that has a table type, so the refusal above was not caused
    // by the buffer.
    EXPECT_NE(node.flatbuffersReadRoot({bytes, builder.GetSize()}), nullptr);
}

TEST(ObjectState, JsonWithoutParserFailsAndKeepsCallerFlags)
{
    ObjectNode object;
    LogCapture log;
    const netrep::Flags flags = 1;
    std::string text;
    EXPECT_FALSE(object.jsonWrite(text, netrep::ALL_ATTRIBUTES, flags));
    EXPECT_EQ(object.lastJsonError(), "Json Parser Not Implemented");
    // The empty text is reported before the missing parser, so the two errors show which check
    // came first.
    EXPECT_FALSE(object.jsonRead("", flags));
    EXPECT_EQ(object.lastJsonError(), "Can't read from empty json string");
    EXPECT_FALSE(object.jsonRead("{}", flags));
    EXPECT_EQ(object.lastJsonError(), "Json Parser Not Implemented");
    EXPECT_EQ(flags, 1u);
    // The result tells whether the text changed: the same message gives false, a new one true.
    EXPECT_FALSE(object.setJsonError("Json Parser Not Implemented"));
    EXPECT_TRUE(object.setJsonError("other"));
    EXPECT_EQ(object.lastJsonError(), "other");
}

} // namespace
