/*
 * Tests the containers of logs and the references that follow them, from a single list up to a
 * collection of lists. Lines go in through the console methods, and signal spies and lookups show
 * which logs and lists exist afterwards. Most tests set the append period to 0 so that a line
 * becomes a row within the call. Where deferred deletion matters, a QPointer is checked before or
 * after the queued events are run.
 */
#include "model/logs/LogEntryModelList.h"
#include "model/logs/LogEntryModelListList.h"
#include "model/logs/LogEntryModelListReference.h"
#include "model/logs/LogEntryModelReference.h"

#include "common/testing/WaitFor.h"

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace tesmir {
namespace {

using Pairs = std::vector<std::pair<uint, uint>>;

// Takes the first argument of each recorded emission, in order, so the spied signal must start
// with a uid.
std::vector<uint> uids(const QSignalSpy& spy)
{
    std::vector<uint> all;
    for (const auto& arguments : spy)
        all.push_back(arguments.at(0).toUInt());
    return all;
}

// The same for signals with two uids: a log 5 in list 2 is read as {2, 5}.
Pairs pairs(const QSignalSpy& spy)
{
    Pairs all;
    for (const auto& arguments : spy)
        all.emplace_back(arguments.at(0).toUInt(), arguments.at(1).toUInt());
    return all;
}

// A log and a collection of logs share the two settings and take a negative period as 0.
TEST(LogEntryModelList, NegativeAppendPeriodCountsAsZeroInLogsAndCollections)
{
    LogEntryModel model;
    LogEntryModelList list;
    struct Case {
        QObject* holder;
        std::function<bool(int)> set;
    };
    const Case cases[] = {
        {&model, [&](int period) { return model.setLogsAppendPeriod(period); }},
        {&list, [&](int period) { return list.setLogsAppendPeriod(period); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.holder->metaObject()->className());
        // The holder is known only as a QObject, so the signal is named by its text, which fits
        // both classes.
        QSignalSpy changed(c.holder, SIGNAL(logsAppendPeriodChanged(int)));
        // -5 is stored as 0 and notifies once. The later -1 also becomes 0, equals the stored
        // value and must stay silent.
        EXPECT_TRUE(c.set(-5));
        EXPECT_EQ(c.holder->property("logsAppendPeriod").toInt(), 0);
        EXPECT_FALSE(c.set(-1)) << "still 0";
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed.at(0).at(0).toInt(), 0);
    }
}

TEST(LogEntryModelList, MakesALogPerUidAtItsFirstLineAndRemovesItOnClear)
{
    LogEntryModelList list;
    list.setLogsAppendPeriod(0);
    QSignalSpy inserted(&list, &LogEntryModelList::logEntryInserted);
    QSignalSpy removed(&list, &LogEntryModelList::logEntryRemoved);

    list.consoleLog(7, "one");
    list.consoleWarn(7, "two", "cat");
    list.consoleError(9, "three");
    // Three lines give two insertions, since the second line for uid 7 goes into the log that is
    // already there.
    EXPECT_EQ(uids(inserted), (std::vector<uint>{7, 9}));
    QPointer<LogEntryModel> seven = list.getLogEntryModel(7);
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->count(), 2);
    EXPECT_EQ(seven->getType(0), LogEntryModel::Info);
    EXPECT_EQ(seven->getCategory(1), "cat");

    list.consoleClear(7);
    // There is no log 8, so no removal may be announced. The list of removed uids below holds only
    // 7.
    list.consoleClear(8);
    EXPECT_EQ(uids(removed), std::vector<uint>{7});
    EXPECT_EQ(list.getLogEntryModel(7), nullptr);
    EXPECT_TRUE(seven) << "deleted only when control returns to the event loop";
    common::testing::runQueued();
    EXPECT_FALSE(seven);

    // Checked from inside the signal: when the removal of log 9, the last one, is announced, the
    // list must already count as empty. LogEntryModelListList relies on this to decide whether to
    // drop the list.
    QObject::connect(&list, &LogEntryModelList::logEntryRemoved, &list, [&] { EXPECT_TRUE(list.empty()); });
    list.clear();
    EXPECT_EQ(uids(removed), (std::vector<uint>{7, 9}));
    EXPECT_EQ(list.count(), 0);
}

TEST(LogEntryModelList, HandsItsPeriodAndLimitToEveryLog)
{
    LogEntryModelList list;
    list.setMaxLogCount(2);
    list.setLogsAppendPeriod(0);
    list.consoleDebug(1, "a");
    list.consoleDebug(1, "b");
    list.consoleDebug(1, "c");
    auto* model = list.getLogEntryModel(1);
    EXPECT_EQ(model->maxLogCount(), 2u);
    // With a limit of 2 the third line pushes out "a", so row 0 is "b".
    EXPECT_EQ(model->getLog(0), "b");
    // The log exists by now, so this covers handing a setting down to a live log. The calls before
    // the first line covered a log made later.
    list.setMaxLogCount(5);
    EXPECT_EQ(model->maxLogCount(), 5u);
    EXPECT_EQ(model->count(), 0) << "a new limit clears";
    list.setLogsAppendPeriod(100);
    EXPECT_EQ(model->logsAppendPeriod(), 100);
}

TEST(LogEntryModelListList, ForwardsWithBothUidsAndDropsEmptiedLists)
{
    LogEntryModelListList lists;
    lists.setLogsAppendPeriod(0);
    QSignalSpy inserted(&lists, &LogEntryModelListList::logEntryInserted);
    QSignalSpy removed(&lists, &LogEntryModelListList::logEntryRemoved);

    lists.consoleClear(3, 1);
    EXPECT_NE(lists.getLogEntryModelList(3), nullptr) << "made empty, silently";
    EXPECT_EQ(inserted.count() + removed.count(), 0);

    lists.consoleLog(2, 5, "x");
    lists.consoleDebug(2, 6, "y");
    lists.consoleWarn(4, 1, "z");
    // List 4 gets its own pair, and both logs of list 2 arrive under the same list uid.
    EXPECT_EQ(pairs(inserted), (Pairs{{2, 5}, {2, 6}, {4, 1}}));
    EXPECT_EQ(lists.getLogEntryModel(2, 6)->getLog(0), "y");
    EXPECT_EQ(lists.getLogEntryModel(2, 7), nullptr);
    EXPECT_EQ(lists.getLogEntryModel(8, 6), nullptr);

    lists.consoleClear(4, 1);
    EXPECT_EQ(lists.getLogEntryModelList(4), nullptr) << "its last log went";

    // Drops the pair {4, 1} recorded above, so that only the removals made by clear() are
    // compared.
    removed.clear();
    QPointer<LogEntryModelList> two = lists.getLogEntryModelList(2);
    lists.clear();
    auto got = pairs(removed);
    // The lists sit in a QHash, whose order is not defined, so the pairs are sorted before the
    // comparison.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (Pairs{{2, 5}, {2, 6}}));
    EXPECT_EQ(lists.getLogEntryModelList(2), nullptr);
    EXPECT_NE(lists.getLogEntryModelList(3), nullptr) << "an empty list has nothing to remove";
    common::testing::runQueued();
    EXPECT_FALSE(two);
}

TEST(LogEntryModelReference, FollowsTheLogOfItsUid)
{
    LogEntryModelList list;
    list.setLogsAppendPeriod(0);
    LogEntryModelReference reference;
    QSignalSpy entryChanged(&reference, &LogEntryModelReference::entryChanged);
    reference.setEntryUid(7);
    EXPECT_TRUE(reference.setEntries(&list));
    EXPECT_FALSE(reference.setEntries(&list));
    // Uid 7 is set but has no log yet, so the entry stays null and entryChanged has not fired.
    EXPECT_EQ(reference.entry(), nullptr);

    list.consoleLog(8, "other");
    EXPECT_EQ(reference.entry(), nullptr);
    list.consoleLog(7, "mine");
    EXPECT_EQ(reference.entry(), list.getLogEntryModel(7));
    list.consoleClear(7);
    EXPECT_EQ(reference.entry(), nullptr);
    list.consoleLog(8, "again");
    // Log 8 already exists, so the uid change alone must find it, with no insertion to help.
    reference.setEntryUid(8);
    EXPECT_EQ(reference.entry(), list.getLogEntryModel(8));
    // The three changes are log 7 appearing, null after its clear, and log 8 after the uid change.
    // Lines for other uids add none.
    EXPECT_EQ(entryChanged.count(), 3);

    {
        LogEntryModelList gone;
        // Moves the reference from the first list to one that dies at the end of this block while
        // still set.
        reference.setEntries(&gone);
    }
    EXPECT_EQ(reference.entries(), nullptr) << "a deleted list is let go";
}

TEST(LogEntryModelListReference, FollowsTheListAndTheLogOfItsUids)
{
    LogEntryModelListList lists;
    lists.setLogsAppendPeriod(0);
    LogEntryModelListReference reference;
    reference.setListUid(2);
    reference.setEntryUid(6);
    reference.setEntriesList(&lists);
    EXPECT_EQ(reference.entries(), nullptr);

    // This one line makes list 2, so the list is found through the insertion of log 5 although the
    // wanted log 6 is still missing.
    lists.consoleLog(2, 5, "a");
    EXPECT_EQ(reference.entries(), lists.getLogEntryModelList(2));
    EXPECT_EQ(reference.entry(), nullptr);
    lists.consoleLog(2, 6, "b");
    EXPECT_EQ(reference.entry(), lists.getLogEntryModel(2, 6));

    lists.consoleClear(2, 5);
    EXPECT_EQ(reference.entries(), lists.getLogEntryModelList(2)) << "the list still holds uid 6";
    EXPECT_EQ(reference.entry(), lists.getLogEntryModel(2, 6));
    lists.consoleClear(2, 6);
    // Log 6 was the last one, so the collection drops list 2 and the reference loses list and log
    // together.
    EXPECT_EQ(reference.entries(), nullptr);
    EXPECT_EQ(reference.entry(), nullptr);

    lists.consoleLog(3, 6, "c");
    // List 3 was filled while the reference pointed at uid 2. Only the list uid changes here, and
    // the entry uid 6 is kept.
    reference.setListUid(3);
    EXPECT_EQ(reference.entry(), lists.getLogEntryModel(3, 6));
    reference.setEntriesList(nullptr);
    EXPECT_EQ(reference.entries(), nullptr);
    EXPECT_EQ(reference.entry(), nullptr);
}

} // namespace
} // namespace tesmir
