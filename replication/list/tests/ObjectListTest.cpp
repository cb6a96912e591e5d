/*
 * Tests the list below the Qt model: where rows go, which hooks run and when, how calls are
 * refused, who owns the items, and how a list is saved to flatbuffers and read back. RecordingList
 * overrides the hooks to append strings to `events`, and the fixture's recorder appends its
 * observer notices to the same vector, so one sequence shows both. Many tests finish with
 * expectConsistent, which compares rows, children and uids. The last tests save a show through a
 * Manager, alter bytes in the buffer and load it as authority or replica.
 */
#include "ListTestSupport.h"

#include "netrep/obj/fbs/Manager_generated.h"
#include "netrep/obj/fbs/Register_generated.h"
#include "replication/obj/Manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <random>

namespace netrep::test {
namespace {

using Status = obj::fbs::Status;

// An object-level list that writes down every hook call, in order.
class RecordingList : public obj::ObjectList<Item> {
public:
    // Called here because `events` and the overrides still exist during this body. In a base
    // destructor the member would be gone and virtual calls would no longer reach this class.
    ~RecordingList() override { forceDisconnectFromObserverDestructor(); }

    std::vector<std::string> events;

    std::vector<std::uint32_t> uids() const
    {
        std::vector<std::uint32_t> found;
        for (const auto& row : rows())
            found.push_back(row.uid);
        return found;
    }

    bool setModelCount(std::uint64_t count) override
    {
        // The base runs first so that the text shows the new count. `this->` is needed because the
        // parameter hides the member function of the same name.
        const bool changed = obj::ObjectList<Item>::setModelCount(count);
        events.push_back(fmt::format("count {}", this->count()));
        return changed;
    }

protected:
    // The uid in the text shows that an item already has its place when the list connects to it.
    void connectToInsertedObject(Item* item) override { events.push_back(fmt::format("connect {}", item->uid())); }
    void disconnectFromRemovedObject(Item*) override { events.push_back("disconnect"); }
    void beginInsertInModel(int row, int count) override { events.push_back(fmt::format("beginInsert {} {}", row, count)); }
    void endInsertInModel() override { events.push_back("endInsert"); }
    void beginRemoveFromModel(int row, int count) override { events.push_back(fmt::format("beginRemove {} {}", row, count)); }
    void endRemoveFromModel() override { events.push_back("endRemove"); }
    void beginSwapModel(int row1, int row2) override { events.push_back(fmt::format("beginSwap {} {}", row1, row2)); }
    void endSwapModel() override { events.push_back("endSwap"); }
    void beginMoveModel(int from, int to) override { events.push_back(fmt::format("beginMove {} {}", from, to)); }
    void endMoveModel() override { events.push_back("endMove"); }
    void destroyObject(Item* item) override
    {
        // Written before the base call, which ends the item's life; leaving that call out would
        // keep removed items alive.
        events.push_back("destroy");
        obj::ObjectList<Item>::destroyObject(item);
    }
};

class ObjectListTest : public ::testing::Test {
protected:
    // ASSERT can only be used in a function that returns void, hence a helper and not a
    // constructor. The events are dropped at the end, so a test sees only its own changes.
    void fill(std::initializer_list<std::uint32_t> uids)
    {
        for (const auto uid : uids)
            ASSERT_TRUE(list.insert(uid));
        list.events.clear();
    }

    // The order of these two members matters: the recorder refers to the list and to its `events`,
    // so it must be built after the list and destroyed before it.
    RecordingList list;
    NoticeRecorder recorder{list, list.events};
};

TEST_F(ObjectListTest, RowsFollowUidOrderAndAppendFillsTheLowestFreeUid)
{
    fill({5, 2, 9});
    EXPECT_EQ(list.uids(), (std::vector<std::uint32_t>{2, 5, 9}));
    // Uid 7 slips in between 5 and 9, so it takes row 2 and pushes 9 to row 3. An absent uid gives
    // row -1, and rows outside 0 to 3 give null.
    ASSERT_TRUE(list.insert(7));
    EXPECT_EQ(list.modelId(7), 2);
    EXPECT_EQ(list.modelId(9), 3);
    EXPECT_EQ(list.modelId(3), -1);
    EXPECT_EQ(list.itemAt(4), nullptr);
    EXPECT_EQ(list.itemAt(-1), nullptr);

    RecordingList appended;
    for (int i = 0; i < 3; ++i)
        appended.append();
    // Taking 2 out of 1, 2, 3 opens a gap, which the next append fills. With the gap closed the
    // next free uid is 4.
    ASSERT_TRUE(appended.eraseImpl(2));
    EXPECT_EQ(appended.appendUid(), 2u) << "told before it is taken";
    EXPECT_EQ(static_cast<obj::ObjectNode*>(appended.append())->uid(), 2u);
    EXPECT_EQ(appended.appendUid(), 4u);
    EXPECT_EQ(appended.uids(), (std::vector<std::uint32_t>{1, 2, 3}));

    RecordingList gap;
    // The lowest free uid counts, not the largest plus one: beside a lone 100 the append takes 1
    // and lands in row 0.
    gap.insert(100);
    EXPECT_EQ(static_cast<obj::ObjectNode*>(gap.append())->uid(), 1u);
    EXPECT_EQ(gap.modelId(1), 0);
    expectConsistent(list);
    expectConsistent(gap);
}

// What a new item's uid is chosen from: the lowest free uid from a start, and the largest held.
TEST_F(ObjectListTest, FreeUidsFromAStartAndTheLargestUid)
{
    EXPECT_EQ(list.largestUid(), 0u) << "empty";
    // Uids 1, 2 and 5 are held. A search from 0 or 1 finds 3, one from 4 finds 4 itself, and one
    // from 5 steps over the held uid to 6.
    fill({1, 2, 5});
    struct Case {
        std::uint32_t from;
        std::uint32_t free;
    };
    for (const Case& c : {Case{0, 3}, Case{1, 3}, Case{3, 3}, Case{4, 4}, Case{5, 6}, Case{9, 9}}) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(list.freeUidFrom(c.from), c.free);
    }
    EXPECT_EQ(list.largestUid(), 5u);
    // The start lies one past the highest valid uid, so the answer is an empty optional and not a
    // number.
    EXPECT_FALSE(list.freeUidFrom(2147483647u).has_value()) << "past the uids a list takes";
}

// One change runs: begin hook, tables, count, end hook, observers; a removed item goes last.
TEST_F(ObjectListTest, HooksRunInOrderAroundEachChange)
{
    fill({2, 8});
    ASSERT_TRUE(list.insert(4));
    // Observers come after endInsert, so an observer that looks at the list finds the new row
    // complete.
    EXPECT_EQ(list.events,
        (std::vector<std::string>{"beginInsert 1 1", "connect 4", "count 3", "endInsert", "observer registered 4"}));

    list.events.clear();
    ASSERT_TRUE(list.eraseImpl(4));
    // The item is destroyed only after the observers were told, so the child pointer they receive
    // is still alive.
    EXPECT_EQ(list.events, (std::vector<std::string>{"beginRemove 1 1", "disconnect", "count 2", "endRemove",
                               "observer unregistered 4", "destroy"}));

    // The list now holds 1, 2 and 8. Swapping 1 and 8 concerns rows 0 and 2, leaves the sequence
    // of uids as it was and reports no count.
    fill({1});
    ASSERT_TRUE(list.swapImpl(1, 8));
    EXPECT_EQ(list.events, (std::vector<std::string>{"beginSwap 0 2", "endSwap", "observer swapped 8 1"}));
    EXPECT_EQ(list.uids(), (std::vector<std::uint32_t>{1, 2, 8}));
    expectConsistent(list);
}

// One move with what must follow: `modelCalls` stays empty when the row keeps its place, and
// `order` lists the uids by row afterwards.
struct MoveCase {
    std::vector<std::uint32_t> uids;
    std::uint32_t from;
    std::uint32_t to;
    std::vector<std::string> modelCalls;
    std::vector<std::uint32_t> order;
};

TEST_F(ObjectListTest, MoveShiftsTheRowOnlyWhenItsPlaceChanges)
{
    // The second number of beginMove is the destination counted before the item leaves its row. In
    // 2, 4, 6, 8 moving 4 to 9 gives "1 4" though the item ends in row 3. When the destination is
    // the item's own row or the one after it, nothing shifts: 6 to 5 would give 2 for row 2, and 8
    // to 9 would give 4 for row 3.
    const std::vector<MoveCase> cases{
        {{2, 4, 6, 8}, 8, 3, {"beginMove 3 1", "endMove"}, {2, 3, 4, 6}},
        {{2, 4, 6, 8}, 6, 1, {"beginMove 2 0", "endMove"}, {1, 2, 4, 8}},
        {{2, 4, 6, 8}, 4, 7, {"beginMove 1 3", "endMove"}, {2, 6, 7, 8}},
        {{2, 4, 6, 8}, 4, 9, {"beginMove 1 4", "endMove"}, {2, 6, 8, 9}},
        {{2, 4, 6, 8}, 2, 7, {"beginMove 0 3", "endMove"}, {4, 6, 7, 8}},
        {{1, 2, 3, 4}, 1, 5, {"beginMove 0 4", "endMove"}, {2, 3, 4, 5}},
        {{1, 2, 3}, 1, 10, {"beginMove 0 3", "endMove"}, {2, 3, 10}},
        {{2, 4, 6, 8}, 6, 5, {}, {2, 4, 5, 8}},
        {{2, 4, 6, 8}, 2, 1, {}, {1, 4, 6, 8}},
        {{2, 4, 6, 8}, 8, 9, {}, {2, 4, 6, 9}},
        {{3}, 3, 40, {}, {40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("move {} to {}", c.from, c.to));
        RecordingList moving;
        NoticeRecorder notices(moving, moving.events);
        for (const auto uid : c.uids)
            moving.insert(uid);
        // Kept to prove that the same object turns up at the new uid and was not replaced by
        // another.
        Item* item = moving.item(c.from);
        moving.events.clear();
        ASSERT_TRUE(moving.moveImpl(c.from, c.to));
        // Observers hear of each move, also when the model has nothing to do, because the uid
        // changed even if the row did not.
        auto expected = c.modelCalls;
        expected.push_back(fmt::format("observer moved {} {}", c.from, c.to));
        EXPECT_EQ(moving.events, expected);
        EXPECT_EQ(moving.uids(), c.order);
        EXPECT_EQ(moving.item(c.to), item);
        EXPECT_FALSE(moving.uidProvider().isTaken(c.from));
        expectConsistent(moving);
    }
}

struct Refusal {
    std::string name;
    // Returns whether the call succeeded. Inserts return a pointer, so their entries turn it into
    // a bool.
    std::function<bool(RecordingList&)> operation;
    Status status;
    std::string text;
};

TEST_F(ObjectListTest, RefusalsLogOneLineSetTheStatusAndChangeNothing)
{
    // Some entries fix the order of the checks. "move 0 to 0" reports the bad uid and not the
    // equal ones, so the range is checked before equality; "swap same" uses the absent 7 and still
    // reports equality, so existence comes last. Valid uids run from 1 to 2147483646, which is why
    // erasing that last one is NotFound and not InvalidArgument.
    const std::vector<Refusal> refusals{
        {"insert occupied", [](auto& l) { return l.insert(3) != nullptr; }, Status::AlreadyExists,
            "Fail to insert object at 3 because an object already exist there. (Status::AlreadyExists)"},
        {"insert 0", [](auto& l) { return l.insert(0) != nullptr; }, Status::InvalidArgument,
            "Fail to insert because uid 0 is invalid (Status::InvalidArgument)"},
        {"insert max", [](auto& l) { return l.insert(2147483647u) != nullptr; }, Status::InvalidArgument,
            "Fail to insert because uid 2147483647 is invalid (Status::InvalidArgument)"},
        {"insert highest", [](auto& l) { return l.insert(4294967295u) != nullptr; }, Status::InvalidArgument,
            "Fail to insert because uid 4294967295 is invalid (Status::InvalidArgument)"},
        {"erase 0", [](auto& l) { return l.eraseImpl(0); }, Status::InvalidArgument,
            "Fail to erase object, id 0 isn't valid. (Status::InvalidArgument)"},
        {"erase max", [](auto& l) { return l.eraseImpl(2147483647u); }, Status::InvalidArgument,
            "Fail to erase object, id 2147483647 isn't valid. (Status::InvalidArgument)"},
        {"erase absent", [](auto& l) { return l.eraseImpl(2147483646u); }, Status::NotFound,
            "Fail to erase id 2147483646 because id object doesn't exist. (Status::NotFound)"},
        {"move from 0", [](auto& l) { return l.moveImpl(0, 5); }, Status::InvalidArgument,
            "Fail to move object, srcId 0 isn't valid. (Status::InvalidArgument)"},
        {"move 0 to 0", [](auto& l) { return l.moveImpl(0, 0); }, Status::InvalidArgument,
            "Fail to move object, srcId 0 isn't valid. (Status::InvalidArgument)"},
        {"move to max", [](auto& l) { return l.moveImpl(3, 2147483647u); }, Status::InvalidArgument,
            "Fail to move object, destId 2147483647 isn't valid. (Status::InvalidArgument)"},
        {"move to itself", [](auto& l) { return l.moveImpl(7, 7); }, Status::OutOfRange,
            "Fail to move object, destId or srcId are the same (Status::OutOfRange)"},
        {"move absent", [](auto& l) { return l.moveImpl(2, 4); }, Status::NotFound,
            "Fail to move object that doesn't exist at 2. (Status::NotFound)"},
        {"move onto item", [](auto& l) { return l.moveImpl(1, 3); }, Status::AlreadyExists,
            "Fail to move object at 3 because an object already exist there. (Status::AlreadyExists)"},
        {"swap id1 0", [](auto& l) { return l.swapImpl(0, 0); }, Status::InvalidArgument,
            "Fail to swap object, id1 0 isn't valid. (Status::InvalidArgument)"},
        {"swap id2 0", [](auto& l) { return l.swapImpl(5, 0); }, Status::InvalidArgument,
            "Fail to swap object, id2 0 isn't valid. (Status::InvalidArgument)"},
        {"swap same", [](auto& l) { return l.swapImpl(7, 7); }, Status::OutOfRange,
            "Fail to swap object, id1 or id2 are the same (Status::OutOfRange)"},
        {"swap none", [](auto& l) { return l.swapImpl(7, 8); }, Status::NotFound,
            "Fail to swap id1 7 and id2 8 because none exist. (Status::NotFound)"},
        {"swap no id2", [](auto& l) { return l.swapImpl(1, 2); }, Status::NotFound,
            "Fail to swap id1 1 and id2 2 because id2 doesn't exist. (Status::NotFound)"},
        {"swap no id1", [](auto& l) { return l.swapImpl(2, 1); }, Status::NotFound,
            "Fail to swap id1 2 and id2 1 because id1 doesn't exist. (Status::NotFound)"},
    };
    // Leaves uid 2 free on purpose: the append in the loop takes it and the erase gives it back,
    // so each case starts from the same two items.
    fill({1, 3});
    const Item* first = list.item(1);
    const Item* third = list.item(3);
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        LogCapture log;
        list.append();
        ASSERT_TRUE(list.eraseImpl(2)); // the refusal resets a status that a success left at Ok
        list.events.clear();
        log.clear();
        EXPECT_FALSE(refusal.operation(list));
        EXPECT_EQ(list.lastStatus(), refusal.status);
        // The capture includes debug lines, so comparing the whole vector proves that the refusal
        // wrote one line and nothing else.
        EXPECT_EQ(log.lines(), (std::vector<LogLine>{{"net.rep.obj.list", "error", addressOf(&list), refusal.text}}));
        // Neither a model hook nor an observer may hear of a refused call.
        EXPECT_TRUE(list.events.empty());
        EXPECT_EQ(list.uids(), (std::vector<std::uint32_t>{1, 3}));
        EXPECT_EQ(list.item(1), first);
        EXPECT_EQ(list.item(3), third);
        // Shows that a refused insert leaves no created item behind, even one that has no row.
        EXPECT_EQ(list.createdCount(), 2u);
        expectConsistent(list);
    }
}

TEST_F(ObjectListTest, SuccessesLogOneDebugLineAndLeaveStatusOk)
{
    LogCapture log;
    // Starts with a failure so that the final Ok must have been set by a later success.
    list.insert(0);
    ASSERT_TRUE(list.insert(4));
    ASSERT_TRUE(list.moveImpl(4, 6));
    // By now the only item lives at 6, so append takes 1. It logs the same text as an insert, with
    // no line of its own.
    ASSERT_TRUE(list.append());
    ASSERT_TRUE(list.swapImpl(1, 6));
    ASSERT_TRUE(list.eraseImpl(6));
    EXPECT_EQ(list.lastStatus(), Status::Ok);
    std::vector<std::string> texts;
    for (const auto& line : log.lines())
        texts.push_back(line.level + " " + line.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"error Fail to insert because uid 0 is invalid (Status::InvalidArgument)",
                         "debug Success insert at id 4", "debug Success move object at id 4 to 6",
                         "debug Success insert at id 1", "debug Success swap object at id 1 and 6",
                         "debug Success erase object at id 6"}));
}

TEST_F(ObjectListTest, InitSeesTheFinalPlaceBeforeTheItemIsRegistered)
{
    std::vector<std::string> seen;
    // The init callback runs when the item has its uid and parent but the list has no row and has
    // called no hook. It can set up the item, but it cannot find it through the list yet.
    Item* item = list.insert(6, [&](Item* initialised) {
        const obj::ObjectNode* object = initialised;
        seen.push_back(fmt::format("uid {} parent {} rows {} events {}", object->uid(),
            object->replicatedParent() == &list, list.rows().size(), list.events.size()));
    });
    ASSERT_TRUE(item);
    EXPECT_EQ(seen, (std::vector<std::string>{"uid 6 parent true rows 0 events 0"}));
    EXPECT_EQ(list.events.back(), "observer registered 6");

    int calls = 0;
    // The uid is taken, so the existing item is returned and nothing is created. The callback
    // still runs, on that item.
    EXPECT_EQ(list.getOrInsert(6, [&](Item*) { ++calls; }), item);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(list.createdCount(), 1u);
}

TEST_F(ObjectListTest, UnreadableJsonStillInsertsWithAWarning)
{
    LogCapture log;
    // An Item has no JSON form, so the text cannot be applied. The insert goes ahead all the same,
    // with status Ok and only a warning.
    ASSERT_TRUE(list.insertImpl(3, "{\"value\":1}", {}));
    EXPECT_EQ(list.lastStatus(), Status::Ok);
    bool warned = false;
    // Looks for the line among all that were captured, because other lines may be logged along
    // with it.
    for (const auto& line : log.lines())
        warned |= line.logger == "net.rep.obj.list" && line.level == "warning"
            && line.text == "Fail to deserialize new object from json {\"value\":1}";
    EXPECT_TRUE(warned);
}

TEST_F(ObjectListTest, TreeReadsPickUpCreatedItemsAndNeverReuseARegisteredOne)
{
    // The tree reader first creates an item and registers it later. In between the item waits
    // under its uid: a second request returns the same one, its own uid is still 0 and the list
    // counts no row.
    obj::ObjectNode* made = list.createReplicatedChild(4);
    ASSERT_TRUE(made);
    EXPECT_EQ(list.createReplicatedChild(4), made);
    EXPECT_EQ(made->uid(), 0u);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.insert(4), list.itemOf(made)) << "an insert picks up the waiting item";

    // The item created for uid 4 now lives at 9; uid 4 is free but must get a new item.
    ASSERT_TRUE(list.moveImpl(4, 9));
    Item* fresh = list.insert(4);
    ASSERT_TRUE(fresh);
    // Compared as ObjectNode pointers because `made` has that type. Had the list kept remembering
    // the item under uid 4, the insert would have returned it although it now sits at 9.
    EXPECT_NE(static_cast<obj::ObjectNode*>(fresh), made);
    EXPECT_EQ(list.item(9), list.itemOf(made));

    // An item that was never registered may be destroyed this way, and afterwards the list no
    // longer knows its pointer.
    obj::ObjectNode* unused = list.createReplicatedChild(12);
    list.destroyReplicatedChild(unused);
    EXPECT_EQ(list.itemOf(unused), nullptr);
    list.destroyReplicatedChild(list.item(9)); // registered items are not for the tree reader to destroy
    EXPECT_EQ(list.count(), 2);
    // This one lives on the stack and belongs to the test, so the list must ignore it and not
    // delete it. The two items created by the list remain.
    Item stranger;
    list.destroyReplicatedChild(&stranger);
    EXPECT_EQ(list.createdCount(), 2u);
    expectConsistent(list);
}

TEST_F(ObjectListTest, ChildrenTheListDidNotCreateAreGivenBack)
{
    LogCapture log;
    Item stranger;
    // The call answers true, yet the child ends up without a parent and without a row. A caller
    // cannot tell from the result that the list gave it back.
    EXPECT_TRUE(list.registerReplicatedChild(5, &stranger));
    EXPECT_EQ(stranger.replicatedParent(), nullptr);
    EXPECT_EQ(list.count(), 0);
    // Neither the hooks nor the observer see the stranger arrive or leave.
    EXPECT_TRUE(list.events.empty());
    ASSERT_FALSE(log.problems().empty());
    EXPECT_EQ(log.problems().front().text, "Refuse child registered at id 5: a list only holds the items it created");
    expectConsistent(list);
}

TEST_F(ObjectListTest, AnItemErasedWhileRegisteringIsNotReturned)
{
    // Erases each child from inside the notice of its registration, while insert() is still
    // running.
    struct Eraser : obj::ObjectNode::Observer {
        RecordingList* list;
        void onObservedReplicatedObjectChildrenRegistered(obj::ObjectNode*, obj::ObjectNode* child) override
        {
            list->eraseImpl(child->uid());
        }
        void onObservedReplicatedObjectChildrenUnRegistered(obj::ObjectNode*, obj::ObjectNode*, std::uint32_t) override {}
        void onObservedReplicatedObjectChildSwapped(obj::ObjectNode*, obj::ObjectNode*, obj::ObjectNode*) override {}
        void onObservedReplicatedObjectChildMoved(obj::ObjectNode*, obj::ObjectNode*, std::uint32_t) override {}
        void onObserverReplicatedObjectDestroyed(obj::ObjectNode*) override {}
    } eraser;
    eraser.list = &list;
    list.observe(&eraser);
    // The item is gone before insert() can return it, so the caller gets null instead of a dead
    // pointer, and the status says Internal although the erase itself succeeded.
    EXPECT_EQ(list.insert(3), nullptr);
    EXPECT_EQ(list.lastStatus(), Status::Internal);
    EXPECT_EQ(list.count(), 0);
    // The eraser is a local that dies before the fixture's list, and it has no destructor to
    // detach it.
    list.stopObserve(&eraser);
}

// A small list, and a large one whose rows are found through the table's index.
TEST_F(ObjectListTest, RandomEditsKeepEveryTableInStep)
{
    // `filled` is how many uids from 1 upwards are taken before the edits start, and `checkEvery`
    // is the number of steps between full checks.
    struct Case {
        std::uint32_t highestUid;
        std::uint32_t filled;
        int checkEvery;
    };
    // The small list is checked after each step. A full check walks all rows, so the list that
    // starts with 3000 is checked every 250 steps.
    for (const Case& c : {Case{40, 0, 1}, Case{4000, 3000, 250}}) {
        SCOPED_TRACE(c.highestUid);
        RecordingList edited;
        for (std::uint32_t uid = 1; uid <= c.filled; ++uid)
            edited.insert(uid);
        std::mt19937 random(20240605);
        std::uniform_int_distribution<std::uint32_t> uids(1, c.highestUid);
        std::uniform_int_distribution<int> operations(0, 4);
        for (int step = 0; step < 2000; ++step) {
            switch (operations(random)) {
            case 0: edited.insert(uids(random)); break;
            case 1: edited.append(); break;
            case 2: edited.eraseImpl(uids(random)); break;
            case 3: edited.moveImpl(uids(random), uids(random)); break;
            default: edited.swapImpl(uids(random), uids(random)); break;
            }
            if (step % c.checkEvery == 0) {
                ASSERT_NO_FATAL_FAILURE(expectConsistent(edited)) << "after step " << step;
            }
            // Cheap enough for each step: a created item without a row, or a row without its item,
            // shows up at once.
            ASSERT_EQ(edited.createdCount(), edited.rows().size());
        }
        // The last periodic check of the large list is at step 1750, so the edits after it are
        // covered here.
        ASSERT_NO_FATAL_FAILURE(expectConsistent(edited));
    }
}

// An observer that changes the list's observers while it is told of a registration.
class Rewiring : public NoticeRecorder {
public:
    using NoticeRecorder::NoticeRecorder;
    // Run once, at the next registration, and then forgotten.
    std::function<void()> onRegistered;
    void onObservedReplicatedObjectChildrenRegistered(obj::ObjectNode* parent, obj::ObjectNode* child) override
    {
        NoticeRecorder::onObservedReplicatedObjectChildrenRegistered(parent, child);
        // exchange empties the member before the action runs, so a registration caused by the
        // action would not start it again. The function is held in a local meanwhile, so it stays
        // alive even if the member is assigned anew.
        if (auto action = std::exchange(onRegistered, {}))
            action();
    }
};

TEST_F(ObjectListTest, ObserversMayComeAndGoWhileTheListNotifies)
{
    // Declared before the recorders, which keep a reference to it and must be destroyed first.
    std::vector<std::string> events;
    Rewiring first(list, events, "first");
    auto second = std::make_unique<NoticeRecorder>(list, events, "second");
    std::unique_ptr<NoticeRecorder> third;
    // All three changes happen in the middle of a notification: one observer is destroyed, one is
    // added, and the one being called removes itself.
    first.onRegistered = [&] {
        second.reset();
        third = std::make_unique<NoticeRecorder>(list, events, "third");
        list.stopObserve(&first);
    };
    list.insert(1);
    list.insert(2);
    // `second` is gone before its turn and hears nothing. `third` joined during the first notice
    // and is told only from the next insert on, when `first` has already left.
    EXPECT_EQ(events, (std::vector<std::string>{"first registered 1", "third registered 2"}));
    EXPECT_EQ(list.observerSize(), 2u); // the fixture's recorder and the third
}

TEST(ObjectListTeardownTest, TellsObserversFirstThenDeletesItemsInUidOrder)
{
    std::vector<std::string> events;
    std::vector<const void*> expected;
    // The record is shared by the whole process and may hold items of earlier tests.
    Item::destroyed().clear();
    {
        // A plain list and not a RecordingList, so its own destructor has to tell the observers,
        // without help from a derived class.
        obj::ObjectList<Item> list;
        for (const auto uid : {9u, 2u, 5u})
            list.insert(uid);
        // Created but never registered, so it has no row. The list owns it all the same and must
        // delete it, after the registered items.
        obj::ObjectNode* waiting = list.createReplicatedChild(30);
        // Taken while the items live; afterwards only the addresses are compared.
        expected = {list.item(2), list.item(5), list.item(9), waiting};
        events.clear();
        struct Witness : obj::ObjectNode::Observer {
            std::vector<std::string>* events;
            void onObservedReplicatedObjectChildrenRegistered(obj::ObjectNode*, obj::ObjectNode*) override {}
            void onObservedReplicatedObjectChildrenUnRegistered(obj::ObjectNode*, obj::ObjectNode*, std::uint32_t) override {}
            void onObservedReplicatedObjectChildSwapped(obj::ObjectNode*, obj::ObjectNode*, obj::ObjectNode*) override {}
            void onObservedReplicatedObjectChildMoved(obj::ObjectNode*, obj::ObjectNode*, std::uint32_t) override {}
            void onObserverReplicatedObjectDestroyed(obj::ObjectNode*) override
            {
                events->push_back(fmt::format("told with {} items deleted", Item::destroyed().size()));
            }
        };
        // Static because the list is destroyed at the end of this block and calls the witness
        // then. A local declared after the list would already be gone.
        static Witness witness;
        witness.events = &events;
        list.observe(&witness);
    }
    // Zero deleted items at that moment means that observers could still look at the children.
    EXPECT_EQ(events, (std::vector<std::string>{"told with 0 items deleted"}));
    EXPECT_EQ(Item::destroyed(), expected);
}

TEST(ObjectListTreeTest, WholeTreeBufferRebuildsTheListItems)
{
    struct Root : obj::ObjectNode {
        RecordingList items;
        // Members are built before the constructor body, so the list exists when it is registered
        // at local uid 3.
        Root() { registerPersistentChild(3, &items); }
        // This body runs before `items` is destroyed, so the disconnect happens while the child
        // list is still whole.
        ~Root() override { forceDisconnectFromObserverDestructor(); }
    };
    std::vector<std::uint8_t> bytes;
    {
        Root root;
        // Declared after the root, so the manager is destroyed while the root it points to still
        // exists.
        obj::Manager manager;
        manager.setRoot(&root);
        for (const auto uid : {4u, 1u, 7u})
            root.items.insert(uid);
        flatbuffers::FlatBufferBuilder builder;
        builder.Finish(flatbuffers::Offset<obj::fbs::Manager>(manager.flatbuffersWrite(builder, 0)),
            obj::Manager::flatbuffersIdentifier());
        // The builder owns its buffer and frees it at the end of this block, so the bytes are
        // copied out.
        bytes.assign(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
    }
    Root root;
    obj::Manager manager;
    manager.setRoot(&root);
    // A row the saved tree does not have. Reading replaces the content instead of merging it, so 2
    // must be gone, and the created count of 3 shows that its item went too.
    root.items.insert(2);
    const auto* tree = obj::Manager::flatbuffersReadRoot(Buffer{bytes.data(), bytes.size()});
    ASSERT_TRUE(tree);
    ASSERT_TRUE(manager.flatbuffersRead(tree, 0));
    EXPECT_EQ(root.items.uids(), (std::vector<std::uint32_t>{1, 4, 7}));
    EXPECT_EQ(root.items.createdCount(), 3u);
    expectConsistent(root.items);
}


// A show holding one list at local uid 3 whose rows are 1, 2 and, registered last so that it
// holds the highest unique id, 524294.
struct ListShow : obj::ObjectNode {
    // A local uid within the list, not a unique id; the row's unique id is asked of the manager.
    static constexpr std::uint32_t HIGH_UID = 524294;
    RecordingList items;
    ListShow() { registerPersistentChild(3, &items); }
    ~ListShow() override { forceDisconnectFromObserverDestructor(); }
};

using Bytes = std::vector<std::uint8_t>;

Bytes save(const obj::Manager& manager)
{
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(flatbuffers::Offset<obj::fbs::Manager>(manager.flatbuffersWrite(builder, 0)),
        obj::Manager::flatbuffersIdentifier());
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

bool load(obj::Manager& manager, const Bytes& bytes)
{
    // The Buffer only points into `bytes`, and `tree` points into it as well, so both are of use
    // only while `bytes` stays unchanged.
    const auto* tree = obj::Manager::flatbuffersReadRoot(Buffer{bytes.data(), bytes.size()});
    return tree && manager.flatbuffersRead(tree, 0);
}

// The list's rows as local uid -> unique id.
std::map<std::uint32_t, std::uint32_t> rowIds(const ListShow& show, const obj::Manager& manager)
{
    // Ordered by local uid, so the maps of two shows can be compared directly.
    std::map<std::uint32_t, std::uint32_t> ids;
    for (const auto& row : show.items.rows())
        ids[row.uid] = manager.getUniqueId(row.item);
    return ids;
}

// Where the saved show keeps the unique ids of the list's high row: its entry in `objects` and
// its pair in the list's `children`.
struct HighRow {
    // Byte offsets from the start of the buffer, where 0 means not found: a flatbuffer begins with
    // its root offset, so neither value can sit there.
    std::size_t entry = 0;
    std::size_t pair = 0;
    // Unique id of another row of the same list, used to make two rows claim one object.
    std::uint32_t siblingId = 0;
};

HighRow findHighRow(const Bytes& bytes, std::uint32_t listId, std::uint32_t rowId)
{
    HighRow found;
    const auto* tree = obj::Manager::flatbuffersReadRoot(Buffer{bytes.data(), bytes.size()});
    for (const auto* object : *tree->objects()) {
        // The generated type hides its Table base, so the cast is what gives access to
        // GetAddressOf. That returns the place of the stored field, or null if the field was left
        // out of the buffer.
        const auto* table = reinterpret_cast<const flatbuffers::Table*>(object);
        if (object->uniqueId() == rowId)
            found.entry = static_cast<std::size_t>(table->GetAddressOf(obj::fbs::Object::VT_UNIQUEID) - bytes.data());
        if (object->uniqueId() != listId)
            continue;
        for (const auto* child : *object->children()) {
            // Children are stored inline, so the pointer is the pair's own place in the buffer.
            // putId writes at its start, which fits as long as the unique id is the first field of
            // the pair.
            if (child->localUid() == ListShow::HIGH_UID)
                found.pair = static_cast<std::size_t>(reinterpret_cast<const std::uint8_t*>(child) - bytes.data());
            else
                found.siblingId = child->uniqueId();
        }
    }
    return found;
}

void putId(Bytes& bytes, std::size_t at, std::uint32_t id)
{
    // memcpy works at any alignment. The id is written in the machine's byte order, which matches
    // the buffer on little-endian machines.
    std::memcpy(&bytes[at], &id, sizeof(id));
}

// The show read back with its high row under an id the reader cannot give it: every row left
// holds a unique id, a row refused is logged and never inserted, and what the next save writes
// reads back to the same rows and ids.
TEST(ObjectListTreeTest, EveryRowAReadLeavesHoldsAUniqueIdAndIsSavedAgain)
{
    Bytes saved;
    std::uint32_t listId = 0;
    std::uint32_t highId = 0;
    {
        ListShow show;
        obj::Manager manager;
        manager.setRoot(&show);
        for (const auto uid : {1u, 2u, ListShow::HIGH_UID})
            show.items.insert(uid);
        // Saved once; each case below alters its own copy of these bytes.
        saved = save(manager);
        listId = manager.getUniqueId(&show.items);
        highId = manager.getUniqueId(show.items.item(ListShow::HIGH_UID));
    }
    const HighRow high = findHighRow(saved, listId, highId);
    // Stops the test if the row was not found, since the patches would otherwise overwrite the
    // start of the buffer.
    ASSERT_NE(high.entry, 0u);
    ASSERT_NE(high.pair, 0u);
    // Changes both places alike, so the list and the object's entry still agree with each other
    // and only the id itself is bad.
    const auto badId = [&](Bytes& bytes) {
        putId(bytes, high.entry, 4294967295u);
        putId(bytes, high.pair, 4294967295u);
    };
    // Changes only the pair in the list, so two rows now name the sibling's object.
    const auto siblingsId = [&](Bytes& bytes) { putId(bytes, high.pair, high.siblingId); };
    struct Case {
        const char* name;
        std::function<void(Bytes&)> patch;
        bool replica;
        // `rows` are the local uids that must remain, and an empty `logged` asks for no particular
        // message.
        std::vector<std::uint32_t> rows;
        std::string logged;
    };
    const std::string refused = fmt::format("Fail to register child {} in object {}. This might hide a memory leak "
                                            "or corruption, be careful !", ListShow::HIGH_UID, listId);
    const std::string handled = fmt::format("object with uid {} have already been handled", high.siblingId);
    // With the bad id the authority keeps the row, which must then hold an id other than NULL_ID,
    // while the replica drops it. With the sibling's id both drop the row, because that object was
    // already handled through its own row.
    const std::vector<Case> cases{
        {"bad unique id, authority", badId, false, {1, 2, ListShow::HIGH_UID}, ""},
        {"bad unique id, replica", badId, true, {1, 2}, refused},
        {"sibling's unique id, authority", siblingsId, false, {1, 2}, handled},
        {"sibling's unique id, replica", siblingsId, true, {1, 2}, handled},
    };
    for (const Case& read : cases) {
        SCOPED_TRACE(read.name);
        Bytes bytes = saved;
        read.patch(bytes);
        ListShow show;
        obj::Manager manager;
        manager.setIsNetworkReplicated(read.replica);
        manager.setRoot(&show);
        LogCapture log;
        ASSERT_TRUE(load(manager, bytes));
        std::vector<std::uint32_t> uids;
        for (const auto& [uid, id] : rowIds(show, manager)) {
            uids.push_back(uid);
            EXPECT_NE(id, obj::Manager::NULL_ID) << "row " << uid;
        }
        EXPECT_EQ(uids, read.rows);
        // The root and the list are registered too, hence 2 more than the rows.
        EXPECT_EQ(manager.size(), 2 + read.rows.size());
        // Counts the insertions themselves: a row that was inserted and then taken out again would
        // leave the right rows but one beginInsert too many.
        const auto inserts = std::count_if(show.items.events.begin(), show.items.events.end(),
            [](const std::string& event) { return event.rfind("beginInsert", 0) == 0; });
        EXPECT_EQ(static_cast<std::size_t>(inserts), read.rows.size()) << "a refused row never reaches the model";
        const auto problems = log.problems();
        EXPECT_TRUE(read.logged.empty() || std::any_of(problems.begin(), problems.end(),
            [&](const LogLine& line) { return line.text.find(read.logged) != std::string::npos; }))
            << read.logged;

        // Second round, with nothing altered: what this manager saves must give a fresh show the
        // same rows with the same unique ids.
        ListShow again;
        obj::Manager reader;
        reader.setIsNetworkReplicated(read.replica);
        reader.setRoot(&again);
        ASSERT_TRUE(load(reader, save(manager)));
        EXPECT_EQ(rowIds(again, reader), rowIds(show, manager));
    }
}

// A Register for a row whose unique id the replica already holds is refused before the list
// makes the row.
TEST(ObjectListTreeTest, AReplicaNeverShowsARowItRefusesToRegister)
{
    ListShow authorityShow;
    obj::Manager authority;
    authority.setRoot(&authorityShow);
    // Only the authority gets this row; the replica is to learn of it through the message built
    // below.
    Item* row = authorityShow.items.insert(ListShow::HIGH_UID);
    ListShow replicaShow;
    obj::Manager replica;
    replica.setIsNetworkReplicated(true);
    replica.setRoot(&replicaShow);
    // Gives the replica's list the unique id that the authority's list has, so the message can
    // address it.
    ASSERT_TRUE(replica.safeRegister(1, authority.getUniqueId(&authorityShow.items), 3, nullptr));
    // Drops what the setup recorded, so that an event found later can only come from the message.
    replicaShow.items.events.clear();

    flatbuffers::FlatBufferBuilder builder;
    // The list's unique id is passed twice, as the parent and as the id of the row, so the message
    // claims an id the replica already uses for the list.
    const auto root = authority.flatbuffersWriteRegister(builder, authority.getUniqueId(&authorityShow.items),
        authority.getUniqueId(&authorityShow.items), row);
    builder.Finish(flatbuffers::Offset<obj::fbs::Register>(root), obj::Manager::flatbuffersRegisterIdentifier());
    const Bytes message(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
    EXPECT_FALSE(replica.flatbuffersHandleRegister(
        obj::Manager::flatbuffersRegisterGetVerifiedRoot(Buffer{message.data(), message.size()})));
    EXPECT_EQ(replica.lastError(), Status::Internal);
    // A result of false alone would also fit a row that was made and then withdrawn. The empty
    // events and the created count of 0 rule that out, and a size of 2 leaves just the root and
    // the list.
    EXPECT_TRUE(replicaShow.items.events.empty());
    EXPECT_EQ(replicaShow.items.createdCount(), 0u);
    EXPECT_EQ(replica.size(), 2u);
}

} // namespace
} // namespace netrep::test
