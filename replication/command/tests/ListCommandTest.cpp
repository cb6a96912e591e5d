/*
 * Runs the list commands (append, insert, move, swap, erase, clear) through a Stack against a
 * small document, and checks the folders after push, undo and redo. A command finds its list by a
 * path of uids from the stack's root. A push that fails or changes nothing must leave no step, so
 * many tests compare stack.count() as well as the content. Erased items are destroyed only when
 * posted deletes are flushed, which the tests do before undoing an erase or a clear, so that undo
 * has to build new objects.
 */
#include "CommandTestObjects.h"
#include "ListItems.h"

#include "replication/command/AppendCommand.h"
#include "replication/command/ClearCommand.h"
#include "replication/command/EraseCommand.h"
#include "replication/command/InsertCommand.h"
#include "replication/command/MacroCommand.h"
#include "replication/command/MoveCommand.h"
#include "replication/command/Stack.h"
#include "replication/command/SwapCommand.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace netrep::command::test {
namespace {

// The concrete classes a program declares: one line each, keyed from its table.
using AppendFolder = AppendCommand<FolderList, TEST_COMMAND_KEYS["AppendFolder"]>;
using InsertFolder = InsertCommand<FolderList, TEST_COMMAND_KEYS["InsertFolder"]>;
using MoveFolder = MoveCommand<FolderList, TEST_COMMAND_KEYS["MoveFolder"]>;
using SwapFolders = SwapCommand<FolderList, TEST_COMMAND_KEYS["SwapFolders"]>;
using EraseFolder = EraseCommand<FolderList, TEST_COMMAND_KEYS["EraseFolder"]>;
using ClearFolders = ClearCommand<FolderList, TEST_COMMAND_KEYS["ClearFolders"]>;
using ClearLeaves = ClearCommand<LeafList, TEST_COMMAND_KEYS["ClearLeaves"]>;

// The document is declared before the stack, so it is built first and outlives it. Deferred
// deletes are flushed in TearDown, while both still exist.
class ListCommandTest : public ::testing::Test {
protected:
    ListCommandTest() { stack.setRoot(&document); }

    // Items leave through deleteLater.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // uid -> name of every folder.
    std::map<std::uint32_t, std::string> folders() const
    {
        // The map sorts by uid, so comparisons don't depend on the order of the rows.
        std::map<std::uint32_t, std::string> found;
        for (const auto& row : document.folders.rows())
            found[row.uid] = row.item->name().toStdString();
        return found;
    }

    // Inserts straight into the list, past the stack, so stack.count() counts only what a test
    // pushes.
    Folder* folder(std::uint32_t uid, const QString& name, int weight = 0)
    {
        auto* created = document.folders.insert(uid, [&](Folder* item) {
            item->setName(name);
            item->setWeight(weight);
        });
        EXPECT_NE(created, nullptr);
        return created;
    }

    void TearDown() override { flushDeletes(); }

    Document document;
    Stack stack;
    // The uid under which Document registers its folder list.
    const obj::Path folderList{2};
};

TEST_F(ListCommandTest, AppendUndoAndRedoKeepTheUids)
{
    // No uid is given: the empty list hands out 1, then 2. Redo must bring back these same uids,
    // as later steps may name them.
    stack.push(new AppendFolder(folderList, R"({"name": "A"})"));
    stack.push(new AppendFolder(folderList, R"({"name": "B"})"));
    EXPECT_EQ(folders(), (std::map<std::uint32_t, std::string>{{1, "A"}, {2, "B"}}));
    EXPECT_EQ(stack.count(), 2);

    stack.undo();
    EXPECT_EQ(folders(), (std::map<std::uint32_t, std::string>{{1, "A"}}));
    stack.undo();
    EXPECT_TRUE(folders().empty());
    stack.redo();
    stack.redo();
    EXPECT_EQ(folders(), (std::map<std::uint32_t, std::string>{{1, "A"}, {2, "B"}}));
}

TEST_F(ListCommandTest, TheJsonTextSetsPropertiesBeforeTheItemIsSeen)
{
    std::vector<std::string> seen;
    QObject::connect(&document.folders, &model::BaseList::objectInserted, [&](QObject* item) {
        // The name is read while the signal is being delivered. Seeing "A" here proves the text
        // was applied before observers learned of the item; an item filled in later would give an
        // empty name.
        seen.push_back(qobject_cast<Folder*>(item)->name().toStdString());
    });
    LogCapture log;
    // objectName is a property every QObject has, yet it is skipped with a log line and stays
    // empty, while name and weight are applied.
    stack.push(new InsertFolder(folderList, 5, R"({"name": "A", "weight": 3, "objectName": "x"})"));
    EXPECT_EQ(seen, std::vector<std::string>{"A"});
    Folder* inserted = document.folders.item(5);
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(inserted->weight(), 3);
    EXPECT_TRUE(inserted->objectName().isEmpty());
    EXPECT_TRUE(log.contains("Skip json member objectName"));

    stack.undo();
    EXPECT_EQ(document.folders.item(5), nullptr);
    stack.redo();
    EXPECT_EQ(folders(), (std::map<std::uint32_t, std::string>{{5, "A"}}));
}

TEST_F(ListCommandTest, TextThatIsNotJsonStillCreatesTheItemWithDefaults)
{
    LogCapture log;
    // A parse failure is only logged. The insert itself succeeds, so it counts as a step that can
    // be undone.
    stack.push(new InsertFolder(folderList, 4, "{"));
    ASSERT_NE(document.folders.item(4), nullptr);
    EXPECT_TRUE(document.folders.item(4)->name().isEmpty());
    EXPECT_EQ(stack.count(), 1);
    EXPECT_TRUE(log.contains("error Fail to parse json { with error"));
}

TEST_F(ListCommandTest, AnInsertThatCannotCreateLeavesNoStep)
{
    folder(5, "kept");
    // Uid 5 is taken, so the list answers AlreadyExists and the folder already there keeps its
    // name.
    stack.push(new InsertFolder(folderList, 5, R"({"name": "B"})"));
    EXPECT_EQ(stack.count(), 0);
    EXPECT_EQ(document.folders.lastStatus(), obj::fbs::Status::AlreadyExists);
    EXPECT_EQ(folders(), (std::map<std::uint32_t, std::string>{{5, "kept"}}));

    // A path that leads to nothing, or to a list of another class.
    stack.push(new InsertFolder(obj::Path{9}, 1, {}));
    stack.push(new InsertFolder(obj::Path{3}, 1, {}));
    EXPECT_EQ(stack.count(), 0);
    EXPECT_EQ(document.leaves.count(), 0);
}

TEST_F(ListCommandTest, MoveAndSwapAreUndone)
{
    folder(2, "two");
    folder(3, "three");
    folder(4, "four");
    // The move takes "three" from 3 to the free uid 7, then the swap exchanges 2 and 4. Undo runs
    // the other way round: first the swap, then the move.
    stack.push(new MoveFolder(folderList, 3, 7));
    EXPECT_EQ(folders(), (std::map<std::uint32_t, std::string>{{2, "two"}, {4, "four"}, {7, "three"}}));
    stack.push(new SwapFolders(folderList, 2, 4));
    EXPECT_EQ(folders(), (std::map<std::uint32_t, std::string>{{2, "four"}, {4, "two"}, {7, "three"}}));
    stack.undo();
    stack.undo();
    EXPECT_EQ(folders(), (std::map<std::uint32_t, std::string>{{2, "two"}, {3, "three"}, {4, "four"}}));

    stack.redo();
    stack.redo();
    // All four are refused and the count stays at the 2 redone steps. Three use uid 0 as source,
    // target or swap partner, and the last aims at 4, which "two" holds after the swap.
    stack.push(new MoveFolder(folderList, 0, 9));
    stack.push(new MoveFolder(folderList, 2, 0));
    stack.push(new SwapFolders(folderList, 0, 2));
    stack.push(new MoveFolder(folderList, 7, 4));
    EXPECT_EQ(stack.count(), 2);
    EXPECT_EQ(folders(), (std::map<std::uint32_t, std::string>{{2, "four"}, {4, "two"}, {7, "three"}}));
}

// A group whose move fails (its item is missing) once stayed in the history, and undoing it
// moved the item the failed move would have left: now the group takes back its done children
// and leaves no step. A child that only changes nothing does not stop the group.
TEST_F(ListCommandTest, AGroupWithAFailingChildUndoesWhatItDidAndLeavesNoStep)
{
    folder(1, "one");
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(
        flatbuffers::Offset<void>(MoveFolder(folderList, 7, 3).flatbuffersWrite(builder, 0, 0)), "CmdM");
    // A copy of the finished bytes, which the read below uses through a pointer and a size.
    const std::vector<std::uint8_t> failing(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());

    auto* group = new MacroCommand;
    // Passing the group as parent makes the move its child, so the pointer need not be kept.
    // Children are listed in the order they are to run.
    new MoveFolder(folderList, 1, 3, group);
    // Built with an empty path and zero uids, then filled from the buffer with a move from 7 to 3.
    // No folder has uid 7, so it fails after the first child has moved "one" from 1 to 3, and that
    // move has to be taken back.
    auto* read = new MoveFolder(obj::Path(), 0, 0, group);
    const auto* table = read->flatbuffersReadRoot(Buffer{failing.data(), failing.size()});
    ASSERT_TRUE(table && read->flatbuffersRead(table, 0));
    stack.push(group);
    EXPECT_EQ(stack.count(), 0);
    EXPECT_EQ(folders(), (std::map<std::uint32_t, std::string>{{1, "one"}}));

    // Clearing the moved folder's empty leaf list changes nothing, and is not undone.
    group = new MacroCommand;
    new MoveFolder(folderList, 1, 3, group);
    // The path reads folder list 2, folder 3, leaf list 1. The folder has uid 3 only once the
    // first child has run, so the order of the two matters.
    new ClearLeaves(obj::Path{2, 3, 1}, group);
    stack.push(group);
    EXPECT_EQ(stack.count(), 1);
    EXPECT_EQ(folders(), (std::map<std::uint32_t, std::string>{{3, "one"}}));
    stack.undo();
    EXPECT_EQ(folders(), (std::map<std::uint32_t, std::string>{{1, "one"}}));
}

TEST_F(ListCommandTest, UndoOfAnEraseRestoresTheItemItsStateAndItsSubtree)
{
    Folder* erased = folder(4, "four", 12);
    // The two leaves differ in which property is set, so both name and weight are checked one
    // level down.
    erased->leaves.insert(3, [](NamedItem* leaf) { leaf->setName("x"); });
    erased->leaves.insert(8, [](NamedItem* leaf) { leaf->setWeight(5); });
    folder(6, "six");

    stack.push(new EraseFolder(folderList, 4));
    // Destroys the erased folder and its leaves, so undo cannot reuse them. The pointer erased
    // must not be used from here on.
    flushDeletes();
    EXPECT_EQ(folders(), (std::map<std::uint32_t, std::string>{{6, "six"}}));
    stack.undo();

    // Looked up again, since undo makes a new object under the old uid.
    Folder* restored = document.folders.item(4);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->name(), "four");
    EXPECT_EQ(restored->weight(), 12);
    ASSERT_EQ(restored->leaves.count(), 2);
    ASSERT_NE(restored->leaves.item(3), nullptr);
    EXPECT_EQ(restored->leaves.item(3)->name(), "x");
    ASSERT_NE(restored->leaves.item(8), nullptr);
    EXPECT_EQ(restored->leaves.item(8)->weight(), 5);

    // A second round shows that the restored folder can be erased and rebuilt again with both
    // leaves.
    stack.redo();
    flushDeletes();
    EXPECT_EQ(document.folders.item(4), nullptr);
    stack.undo();
    EXPECT_EQ(document.folders.item(4)->leaves.count(), 2);
}

TEST_F(ListCommandTest, EraseOfAMissingItemLeavesNoStep)
{
    stack.push(new EraseFolder(folderList, 4));
    EXPECT_EQ(stack.count(), 0);
}

TEST_F(ListCommandTest, AnEraseWhoseSnapshotFailsErasesNothing)
{
    class Unsaved : public EraseFolder {
    public:
        using EraseFolder::EraseFolder;
        // Stands in for a snapshot that cannot be taken. Without one the erase could not be
        // undone, so nothing may be erased.
        bool saveObject(const obj::ObjectNode*) override { return false; }
    };
    folder(4, "four");
    document.folders.insert(5);
    stack.push(new Unsaved(folderList, 4));
    // Uid 0 is refused as well, and both folders remain.
    stack.push(new Unsaved(folderList, 0));
    EXPECT_EQ(stack.count(), 0);
    EXPECT_EQ(document.folders.count(), 2);
    EXPECT_EQ(document.folders.item(4)->name(), "four");
}

TEST_F(ListCommandTest, UndoOfAClearRecreatesEveryItemInUidOrder)
{
    // Inserted as 5, 1, 2, so that uid order differs from insertion order and the check on 1, 2, 5
    // means something.
    for (const std::uint32_t uid : {5u, 1u, 2u})
        folder(uid, QString::number(uid));
    // Connected after the folders are made, so it records only the items that undo inserts.
    std::vector<std::uint32_t> inserted;
    QObject::connect(&document.folders, &model::BaseList::objectInserted,
        [&](QObject* item) { inserted.push_back(qobject_cast<Folder*>(item)->obj::ObjectNode::uid()); });

    stack.push(new ClearFolders(folderList));
    flushDeletes();
    EXPECT_EQ(document.folders.count(), 0);
    EXPECT_EQ(document.folders.lastStatus(), obj::fbs::Status::Ok);
    stack.undo();
    EXPECT_EQ(inserted, (std::vector<std::uint32_t>{1, 2, 5}));
    EXPECT_EQ(folders(), (std::map<std::uint32_t, std::string>{{1, "1"}, {2, "2"}, {5, "5"}}));
}

TEST_F(ListCommandTest, AClearOfAnEmptyListPushesNothing)
{
    stack.push(new ClearFolders(folderList));
    // Nothing was changed, so there is nothing to undo and no step is kept.
    EXPECT_EQ(stack.count(), 0);
    EXPECT_FALSE(stack.canUndo());
}

// Clearing stops after the first item and reports the failure.
class StubbornFolderList : public FolderList {
    Q_OBJECT
public:
    using FolderList::clear;
    // Erases only the first row, then returns false, leaving the list half cleared. It reads
    // rows().front(), so the list must hold at least one row.
    bool clear(const QJSValue&) override
    {
        eraseImpl(rows().front().uid);
        return false;
    }
};

// Same layout as Document for the folders, uid 2, but with the list whose clear fails.
class StubbornDocument : public model::Object {
    Q_OBJECT
public:
    StubbornDocument() { registerPersistentChild(2, &folders); }
    ~StubbornDocument() override { forceDisconnectFromObserverDestructor(); }
    StubbornFolderList folders;
};

TEST(ListClearFailure, AFailedClearPutsBackWhatItErasedAndLeavesNoStep)
{
    using ClearStubborn = ClearCommand<StubbornFolderList, TEST_COMMAND_KEYS["ClearStubborn"]>;
    StubbornDocument document;
    for (const std::uint32_t uid : {1u, 2u})
        document.folders.insert(uid, [uid](Folder* item) { item->setName(QString::number(uid)); });
    Stack stack;
    stack.setRoot(&document);
    LogCapture log;

    // With folders 1 and 2, the clear erases 1 and fails. The command must then insert 1 again
    // with its name, next to the untouched 2.
    stack.push(new ClearStubborn(obj::Path{2}));
    // Lets the erased folder really go, so item(1) below can only be the one put back.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(stack.count(), 0);
    ASSERT_EQ(document.folders.count(), 2);
    EXPECT_EQ(document.folders.item(1)->name(), "1");
    // The log names the list by the address of its ObjectNode part. That can differ from the
    // address of the list object, hence the cast to ObjectNode before the one to void.
    EXPECT_TRUE(log.contains("error [" + fmt::format("{}", static_cast<const void*>(
                                             static_cast<obj::ObjectNode*>(&document.folders)))
        + "] Fail to clear list because of internal error. (Status::Internal)"));
}

} // namespace
} // namespace netrep::command::test

#include "ListCommandTest.moc"
