/*
 * Checks what editing the list model does to its rows, signals, warnings and item lifetimes. Most
 * tests use a fixture whose recording list writes its hooks, signals and warnings as text lines
 * into one trace. A test edits the list, then compares the drained trace and the row names with
 * literal expectations. Draining empties the trace, so a comparison covers only what happened
 * since the previous one. The ownership tests build their own lists and run deferred deletes by
 * hand, because a removed item that the list owns stays alive until then.
 */
#include "common/testing/WaitFor.h"
#include "listmodel/tests/Fixtures.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

class IvraEdit : public testing::Test {
protected:
    // The owner is the parent, so the list doesn't adopt these items. Their pointers stay usable
    // after a removal or clear(), and they are freed with the fixture.
    Task* task(const char* name) { return new Task(name, &owner); }

    // Appends one item at a time and then drops the whole trace, so the next take() starts with
    // the edit under test. Warnings from before the call are lost as well; take them first if they
    // matter.
    void fill(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            list.append(task(name));
        trace.take();
    }

    // Reads the rows back through get(), so a wrong order shows up even when the recorded signals
    // look right.
    QStringList rows() const
    {
        QStringList names;
        for (int row = 0; row < list.count(); ++row)
            names.append(list.get(row)->objectName());
        return names;
    }

    // Must come first: it then records before the list is built and still stands while the list,
    // and after it the owner, are destroyed in reverse order.
    Trace trace;
    QObject owner;
    TaskList list;
};

TEST_F(IvraEdit, appendingAListAnnouncesOneBlockAndEachItem)
{
    fill({ "x", "y" });
    list.append(QList<Task*>{ task("a"), task("b"), task("c") });
    // The order is the contract: a hook per item with its final row, one row block, the new count
    // before rowsInserted, then hook and signal for one item after the other. With two rows
    // present, three items take rows 2 to 4.
    EXPECT_EQ(trace.take(),
        (QStringList{ "aboutToInsert a 2", "aboutToInsert b 3", "aboutToInsert c 4", "rowsAboutToBeInserted 2-4",
            "countChanged 5", "rowsInserted 2-4", "inserted a 2", "objectInserted a 2", "inserted b 3",
            "objectInserted b 3", "inserted c 4", "objectInserted c 4" }));
    EXPECT_EQ(rows(), (QStringList{ "x", "y", "a", "b", "c" }));
}

TEST_F(IvraEdit, insertingAtTheFrontShiftsTheRows)
{
    fill({ "x", "y" });
    list.insert(0, task("a"));
    EXPECT_EQ(trace.take(),
        (QStringList{ "aboutToInsert a 0", "rowsAboutToBeInserted 0-0", "countChanged 3", "rowsInserted 0-0",
            "inserted a 0", "objectInserted a 0" }));
    // A prepended list keeps its own order, so b and c land in front of a as b, c and not
    // reversed.
    list.prepend(QList<Task*>{ task("b"), task("c") });
    list.prepend(task("d"));
    EXPECT_EQ(rows(), (QStringList{ "d", "b", "c", "a", "x", "y" }));
    // Row 4 is x: it began at row 0 and was pushed down by 1, 2 and 1 rows. Changing it makes the
    // list handle a signal from a shifted item, after which the lookup must still give 4.
    list.get(4)->setDone(true);
    EXPECT_EQ(list.indexOf(list.get(4)), 4);
}

TEST_F(IvraEdit, insertClampsItsIndex)
{
    // The flag picks the overload, since a single item and a list have to clamp alike.
    struct Case {
        int index;
        bool asList;
        QStringList rows;
        QStringList warnings;
    };
    // The doubled spaces belong to the expected text, which is compared exactly.
    const QString atEnd = "index  7  is greater than count  2 .  The item will be inserted at the end of the list";
    const QString atFront = "index  -2  is lower than 0.  The item will be inserted at the beginning of the list";
    // An index equal to the count is a plain append: 2 with two rows draws no warning, while 7
    // does and ends up in the same place.
    const QList<Case> cases{
        { 7, false, { "x", "y", "a" }, { atEnd } },
        { -2, false, { "a", "x", "y" }, { atFront } },
        { 2, false, { "x", "y", "a" }, {} },
        { 1, false, { "x", "a", "y" }, {} },
        { 7, true, { "x", "y", "a", "b" }, { atEnd } },
        { -2, true, { "a", "b", "x", "y" }, { atFront } },
        { 1, true, { "x", "a", "b", "y" }, {} },
    };
    for (const Case& c : cases) {
        // The events of clear() never reach the checks, because fill() drops them together with
        // its own.
        list.clear();
        fill({ "x", "y" });
        if (c.asList)
            list.insert(c.index, QList<Task*>{ task("a"), task("b") });
        else
            list.insert(c.index, task("a"));
        // Warnings are taken before the next round's fill() would discard them; the row signals
        // are ignored here.
        EXPECT_EQ(trace.takeWarnings(), c.warnings) << c.index << (c.asList ? " list" : " item");
        EXPECT_EQ(rows(), c.rows) << c.index << (c.asList ? " list" : " item");
    }
}

TEST_F(IvraEdit, refusedInsertionsOnlyWarn)
{
    fill({ "x", "y" });
    struct Case {
        const char* name;
        std::function<void()> call;
        QStringList warnings;
    };
    // The two insert cases differ in what is checked first. A null item at -3 draws the index
    // warning and then the null warning, while an empty list at 9 is refused before its index is
    // looked at.
    const QList<Case> cases{
        { "append null", [&] { list.append(static_cast<Task*>(nullptr)); }, { "Can't append a null Object" } },
        { "prepend null", [&] { list.prepend(static_cast<Task*>(nullptr)); }, { "Can't prepend a null Object" } },
        { "insert null out of range", [&] { list.insert(-3, static_cast<Task*>(nullptr)); },
            { "index  -3  is lower than 0.  The item will be inserted at the beginning of the list",
                "Can't insert a null Object" } },
        { "append empty list", [&] { list.append(QList<Task*>{}); }, { "Can't append an empty list" } },
        { "prepend empty list", [&] { list.prepend(QList<Task*>{}); }, { "Can't prepend an empty list" } },
        { "insert empty list", [&] { list.insert(9, QList<Task*>{}); }, { "Can't insert an empty list" } },
        { "append list of null", [&] { list.append(QList<Task*>{ nullptr }); }, { "Can't append a null Object" } },
    };
    for (const Case& c : cases) {
        c.call();
        QStringList expected;
        for (const QString& warning : c.warnings)
            expected.append("warning: " + warning);
        // The full trace is compared, not just the warnings, so a refused call that still ran a
        // hook or emitted a row signal would fail.
        EXPECT_EQ(trace.take(), expected) << c.name;
        EXPECT_EQ(list.count(), 2) << c.name;
    }
}

TEST_F(IvraEdit, nullEntriesOfAListAreSkipped)
{
    fill({ "x" });
    // The null is dropped before rows are assigned: the warning precedes every hook, and a and b
    // get the adjacent rows 0 and 1 with no gap between them.
    list.insert(0, QList<Task*>{ task("a"), nullptr, task("b") });
    EXPECT_EQ(trace.take(),
        (QStringList{ "warning: Can't insert a null Object", "aboutToInsert a 0", "aboutToInsert b 1",
            "rowsAboutToBeInserted 0-1", "countChanged 3", "rowsInserted 0-1", "inserted a 0", "objectInserted a 0",
            "inserted b 1", "objectInserted b 1" }));
}

// An item stands at most once in the list: a second row would dangle once the first one is removed.
TEST_F(IvraEdit, anItemAlreadyListedIsRefused)
{
    fill({ "x", "y" });
    Task* x = list.get(0);
    Task* a = task("a");
    const QString listed = " " + debugText(x) + " because it's already in this ivra::Ivra list.";
    list.append(x);
    list.insert(1, x);
    list.prepend(QList<Task*>{ x });
    // Duplicates are also caught within one call. The first a is accepted, x is refused as already
    // listed, and the second a is refused although the first was only just accepted, so a single
    // row is added.
    list.append(QList<Task*>{ a, x, a });
    const QString twice = " " + debugText(a) + " because it's already in this ivra::Ivra list.";
    EXPECT_EQ(trace.takeWarnings(),
        (QStringList{ "Can't append" + listed, "Can't insert" + listed, "Can't prepend" + listed, "Can't append" + listed,
            "Can't append" + twice }));
    EXPECT_EQ(rows(), (QStringList{ "x", "y", "a" }));
}

TEST_F(IvraEdit, runRemovalChecksItsBounds)
{
    // An empty warning means the removal is expected to succeed silently.
    struct Case {
        int index;
        int count;
        QStringList rows;
        QString warning;
    };
    const QString outOfBound = "Can't remove an object whose index is out of bound";
    // A run must fit completely, it isn't trimmed: of five rows, 3 + 2 = 5 is accepted but 4 + 2 =
    // 6 removes nothing. The largest int is there because adding the count to it would overflow,
    // and the call must still be refused.
    const QList<Case> cases{
        { 3, 2, { "a", "b", "c" }, {} },
        { 0, 1, { "b", "c", "d", "e" }, {} },
        { 4, 2, { "a", "b", "c", "d", "e" }, outOfBound },
        { -1, 1, { "a", "b", "c", "d", "e" }, outOfBound },
        { 5, 1, { "a", "b", "c", "d", "e" }, outOfBound },
        { 2147483647, 1, { "a", "b", "c", "d", "e" }, outOfBound },
        { 1, 0, { "a", "b", "c", "d", "e" }, "Can't remove 0 objects, the count must be at least 1" },
        { 1, -1, { "a", "b", "c", "d", "e" }, "Can't remove -1 objects, the count must be at least 1" },
    };
    for (const Case& c : cases) {
        list.clear();
        fill({ "a", "b", "c", "d", "e" });
        list.remove(c.index, c.count);
        EXPECT_EQ(rows(), c.rows) << c.index << "," << c.count;
        EXPECT_EQ(trace.takeWarnings(), c.warning.isEmpty() ? QStringList{} : QStringList{ c.warning })
            << c.index << "," << c.count;
    }
}

TEST_F(IvraEdit, runRemovalAnnouncesOneBlockAndEachItem)
{
    // Removal mirrors insertion, with the count updated before rowsRemoved. The closing hooks and
    // signals name the rows the items had before the block went, so d and e are reported at 3 and
    // 4.
    fill({ "a", "b", "c", "d", "e" });
    list.remove(3, 2);
    EXPECT_EQ(trace.take(),
        (QStringList{ "aboutToRemove d 3", "aboutToRemove e 4", "rowsAboutToBeRemoved 3-4", "countChanged 3",
            "rowsRemoved 3-4", "removed d 3", "objectRemoved d 3", "removed e 4", "objectRemoved e 4" }));
    list.remove(0, 3);
    EXPECT_EQ(trace.take(),
        (QStringList{ "aboutToRemove a 0", "aboutToRemove b 1", "aboutToRemove c 2", "rowsAboutToBeRemoved 0-2",
            "countChanged 0", "rowsRemoved 0-2", "removed a 0", "objectRemoved a 0", "removed b 1", "objectRemoved b 1",
            "removed c 2", "objectRemoved c 2" }));
}

TEST_F(IvraEdit, removingByItem)
{
    fill({ "a", "b", "c", "d" });
    Task* stranger = task("s");
    // A null item gives one warning. A stranger gives two: the failed lookup, then the refusal of
    // the row that lookup produced.
    list.remove(static_cast<const Task*>(nullptr));
    list.remove(stranger);
    EXPECT_EQ(trace.take(),
        (QStringList{ "warning: Fail to remove nullptr object from Ivra< Task >",
            "warning: The QObject " + debugText(stranger) + " isn't in this ivra::Ivra list.",
            "warning: Can't remove an object whose index is out of bound" }));

    // Unlike a run, a list of items is removed one by one, each with its own block. Rows are
    // looked up as it goes: d stood at 3 but is reported at 2, since a has already left.
    list.remove(QList<Task*>{ list.get(0), list.get(3) });
    EXPECT_EQ(trace.take(),
        (QStringList{ "aboutToRemove a 0", "rowsAboutToBeRemoved 0-0", "countChanged 3", "rowsRemoved 0-0",
            "removed a 0", "objectRemoved a 0", "aboutToRemove d 2", "rowsAboutToBeRemoved 2-2", "countChanged 2",
            "rowsRemoved 2-2", "removed d 2", "objectRemoved d 2" }));
}

TEST_F(IvraEdit, clearRemovesEveryRowAtOnce)
{
    // Clearing an empty list must stay silent, without an empty row block or a repeated count.
    list.clear();
    EXPECT_TRUE(trace.take().isEmpty());
    fill({ "a", "b", "c" });
    // Starts at -1 so that the final 0 proves the signal arrived and that the count had already
    // dropped when it did.
    int countSeen = -1;
    QObject::connect(&list, &ivra::IvraBase::objectRemoved, [&] { countSeen = list.count(); });
    list.clear();
    EXPECT_EQ(trace.take(),
        (QStringList{ "aboutToRemove a 0", "aboutToRemove b 1", "aboutToRemove c 2", "rowsAboutToBeRemoved 0-2",
            "countChanged 0", "rowsRemoved 0-2", "removed a 0", "objectRemoved a 0", "removed b 1", "objectRemoved b 1",
            "removed c 2", "objectRemoved c 2" }));
    EXPECT_EQ(countSeen, 0);
}

TEST_F(IvraEdit, moveAnnouncesQtDestinationRow)
{
    fill({ "a", "b", "c" });
    list.move(0, 2);
    // Qt names the row in front of which the item goes, in the numbering before the move. Moving
    // down from 0 to 2 is therefore announced as 3, while moving up from 2 to 0 keeps 0. The
    // list's own hooks and signals give the final row.
    EXPECT_EQ(trace.take(), (QStringList{ "aboutToMove a 0 2", "rowsMoved 0-0 to 3", "moved a 0 2", "objectMoved a 0 2" }));
    EXPECT_EQ(rows(), (QStringList{ "b", "c", "a" }));
    list.move(2, 0);
    EXPECT_EQ(trace.take(), (QStringList{ "aboutToMove a 2 0", "rowsMoved 2-2 to 0", "moved a 2 0", "objectMoved a 2 0" }));
    EXPECT_EQ(rows(), (QStringList{ "a", "b", "c" }));
}

TEST_F(IvraEdit, moveClampsOrRefuses)
{
    struct Case {
        int from;
        int to;
        QStringList rows;
        QStringList warnings;
    };
    // Only the target is clamped; a source outside the rows is refused. Clamping comes before the
    // equality check, so moving 2 to 9 among three rows becomes 2 to 2 and warns twice without
    // moving anything.
    const QList<Case> cases{
        { 0, 7, { "b", "c", "a" }, { "'to' 7  in move operation have been clamped to 2" } },
        { 1, -4, { "b", "a", "c" }, { "'to' -4  in move operation have been clamped to 0" } },
        { 2, 9, { "a", "b", "c" },
            { "'to' 9  in move operation have been clamped to 2", "Can't move object from 2 to 2 because from == to" } },
        { 1, 1, { "a", "b", "c" }, { "Can't move object from 1 to 1 because from == to" } },
        { -1, 0, { "a", "b", "c" }, { "'From' -1 is out of bound" } },
        { 3, 0, { "a", "b", "c" }, { "'From' 3 is out of bound" } },
    };
    for (const Case& c : cases) {
        list.clear();
        fill({ "a", "b", "c" });
        list.move(c.from, c.to);
        EXPECT_EQ(trace.takeWarnings(), c.warnings) << c.from << "->" << c.to;
        EXPECT_EQ(rows(), c.rows) << c.from << "->" << c.to;
    }
}

TEST_F(IvraEdit, stepMovesStopAtTheEnds)
{
    const QString first = "The index is the first of the list or index is out of bound";
    const QString last = "The index is the last of the list or index is out of bound";
    // With no rows, 0 isn't a valid index either, and the same warning covers both the last row
    // and an index out of bounds.
    list.moveDown(0);
    EXPECT_EQ(trace.takeWarnings(), QStringList{ last });
    fill({ "a", "b", "c" });
    for (int index : { 0, -1, 3 })
        list.moveUp(index);
    for (int index : { 2, -1 })
        list.moveNext(index);
    list.movePrevious(0);
    // Comparing the full trace proves that none of the six refused steps moved a row.
    EXPECT_EQ(trace.take(), (QStringList{ "warning: " + first, "warning: " + first, "warning: " + first,
                                "warning: " + last, "warning: " + last, "warning: " + first }));

    // From a, b, c the four steps give a, c, b, then c, a, b, then a, c, b and finally a, b, c
    // again. The Up/Down and Previous/Next pairs thus undo each other.
    list.moveUp(2);
    list.moveDown(0);
    list.movePrevious(1);
    list.moveNext(1);
    EXPECT_EQ(trace.take(),
        (QStringList{ "aboutToMove c 2 1", "rowsMoved 2-2 to 1", "moved c 2 1", "objectMoved c 2 1",
            "aboutToMove a 0 1", "rowsMoved 0-0 to 2", "moved a 0 1", "objectMoved a 0 1", "aboutToMove a 1 0",
            "rowsMoved 1-1 to 0", "moved a 1 0", "objectMoved a 1 0", "aboutToMove c 1 2", "rowsMoved 1-1 to 3",
            "moved c 1 2", "objectMoved c 1 2" }));
    EXPECT_EQ(rows(), (QStringList{ "a", "b", "c" }));
}

TEST(IvraOwnership, adoptedItemIsDeletedOnceTheEventLoopRunsAfterItsRemoval)
{
    TaskList list;
    // Without a parent the item is adopted by the list on append. The QPointer turns null when the
    // item is deleted, which is how the test sees the moment of deletion.
    QPointer<Task> item = new Task("a", nullptr);
    list.append(item.data());
    EXPECT_EQ(item->parent(), &list);

    QString seen;
    QObject::connect(&list, &ivra::IvraBase::objectRemoved, [&](QObject* removed) { seen = removed->objectName(); });
    list.remove(0, 1);
    EXPECT_EQ(seen, "a") << "still alive for the removal signals";
    ASSERT_FALSE(item.isNull());
    // A deferred delete is a posted event, and nothing else in this test processes those.
    common::testing::runDeferredDeletes();
    EXPECT_TRUE(item.isNull());
}

TEST(IvraOwnership, itemWithForeignParentSurvivesRemovalCutOff)
{
    QObject owner;
    TaskList list;
    QPointer<Task> item = new Task("a", &owner);
    list.append(item.data());
    int calls = 0;
    // The item is the receiver, so this connection counts as one from the list to the item. It is
    // made after the append, whose own count change therefore isn't counted.
    QObject::connect(&list, &ivra::IvraBase::countChanged, item.data(), [&] { ++calls; });
    QSignalSpy changes(&list, &QAbstractItemModel::dataChanged);

    list.remove(item.data());
    EXPECT_EQ(calls, 0) << "the list's own connections to the item are cut before its count changes";
    common::testing::runDeferredDeletes();
    ASSERT_FALSE(item.isNull());
    EXPECT_EQ(item->parent(), &owner);
    // Both directions must be cut: the item's change no longer reaches the list, and the list's
    // next count change no longer reaches the item.
    item->setText("unseen");
    list.append(new Task("b", nullptr));
    EXPECT_EQ(changes.size(), 0);
    EXPECT_EQ(calls, 0);
}

// Removing an owned item schedules its deletion; putting it back before the event loop runs
// must keep it alive, or the list would hold a deleted object.
TEST(IvraOwnership, ownedItemPutBackBeforeTheEventLoopStays)
{
    TaskList list;
    QPointer<Task> item = new Task("a", nullptr);
    list.append(item.data());
    list.remove(item.data());
    list.append(item.data());
    // Processes whatever deletion the removal left pending; the item has to outlive it.
    common::testing::runDeferredDeletes();
    ASSERT_FALSE(item.isNull());
    EXPECT_EQ(list.get(0), item.data());

    QSignalSpy changes(&list, &QAbstractItemModel::dataChanged);
    item->setText("still watched");
    // Exactly one: the connection was neither lost by the removal nor doubled by the second
    // append.
    EXPECT_EQ(changes.size(), 1);
    // The list owns the item again, so this removal deletes it after all.
    list.clear();
    common::testing::runDeferredDeletes();
    EXPECT_TRUE(item.isNull());
}

TEST(IvraOwnership, destroyingTheListDeletesOnlyWhatItOwnsAndTellsNobody)
{
    Trace trace;
    QObject owner;
    // Held by pointer so that it can be destroyed in mid-test, while the trace still records.
    auto list = std::make_unique<TaskList>();
    QPointer<Task> adopted = new Task("a", nullptr);
    QPointer<Task> foreign = new Task("b", &owner);
    list->append(QList<Task*>{ adopted.data(), foreign.data() });
    trace.take();
    list.reset();
    EXPECT_TRUE(trace.take().isEmpty());
    EXPECT_TRUE(adopted.isNull());
    ASSERT_FALSE(foreign.isNull());
    // A connection left over from the destroyed list would be followed here; there is nothing to
    // assert beyond getting through the call.
    foreign->setText("no list to tell");
}

TEST_F(IvraEdit, callbacksFollowInsertionsAndRemovals)
{
    QStringList calls;
    auto receiver = std::make_unique<QObject>();
    // A callback may take the item with its row or the item alone; both forms are used here.
    EXPECT_TRUE(list.onInserted(receiver.get(), [&](Task* item, int row) {
        calls.append(QStringLiteral("inserted %1 %2").arg(item->objectName()).arg(row));
    }));
    EXPECT_TRUE(list.onRemoved(receiver.get(), [&](Task* item) { calls.append("removed " + item->objectName()); }));
    fill({ "a", "b", "c" });
    list.clear();
    EXPECT_EQ(calls, (QStringList{ "inserted a 0", "inserted b 1", "inserted c 2", "removed a", "removed b", "removed c" }));

    // The list outlives the receiver, and the edits that follow must no longer call either
    // function.
    receiver.reset();
    calls.clear();
    fill({ "d" });
    list.clear();
    EXPECT_TRUE(calls.isEmpty()) << "a callback ends with its receiver";
}

TEST_F(IvraEdit, callbacksRefuseEmptyFunctionsAndMissingReceivers)
{
    QObject receiver;
    // An empty std::function would throw when invoked, so it is refused at connection time with
    // false and one warning. The null receiver cases pass real lambdas to leave the receiver as
    // the only reason for refusal.
    EXPECT_FALSE(list.onInserted(&receiver, std::function<void(Task*)>()));
    EXPECT_FALSE(list.onInserted(&receiver, std::function<void(Task*, int)>()));
    EXPECT_FALSE(list.onInserted(nullptr, [](Task*) {}));
    EXPECT_FALSE(list.onRemoved(&receiver, std::function<void(Task*)>()));
    EXPECT_FALSE(list.onRemoved(nullptr, [](Task*, int) {}));
    EXPECT_EQ(trace.takeWarnings(),
        (QStringList{ "Ivra::onInserted: Fail to connect empty lambda", "Ivra::onInserted: Fail to connect empty lambda",
            "Ivra::onInserted: Fail to connect to nullptr receiver", "Ivra::onRemoved: Fail to connect empty lambda",
            "Ivra::onRemoved: Fail to connect to nullptr receiver" }));
}

} // namespace
