/*
 * Pins down how a Stack treats a pushed command: whether it applies the command or hands it to the
 * next stack, what it stamps on it, when it merges, and when a step leaves the history. Probe
 * commands write each redo, undo and destruction to a journal owned by the fixture, so a test can
 * compare the exact order of events. Small sinks stand in for the network side and decide who has
 * authority. Later tests set bounds on steps and bytes, and check that undo, redo and the saved
 * state survive the loss of the oldest steps.
 */
#include "CommandTestObjects.h"

#include "replication/Timestamp.h"
#include "replication/command/MacroCommand.h"
#include "replication/command/Stack.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace netrep::command::test {
namespace {

// Records what happens to it and what it was stamped with.
class Probe : public Command {
public:
    // The journal is borrowed and must outlive the probe, since the destructor writes to it too.
    Probe(std::string probeName, std::vector<std::string>* probeJournal, Command* parent = nullptr)
        : Command(parent)
        , name(std::move(probeName))
        , journal(probeJournal)
    {
    }
    // The entry shows when the stack lets go of a command. A probe may be destroyed without a
    // journal, but must have one to be run.
    ~Probe() override
    {
        if (journal)
            journal->push_back("~" + name);
    }

    using Command::redo;
    using Command::undo;
    // Declaring these two would hide the forms of redo and undo without parameters, so the using
    // lines above bring them back into view. Neither runs the children.
    void redo(obj::ObjectNode*, const std::uint32_t&) override { journal->push_back("redo " + name); }
    void undo(obj::ObjectNode*, const std::uint32_t&) override { journal->push_back("undo " + name); }
    std::uint32_t key() const override { return keyValue; }
    // A probe agrees to any merge and takes nothing from the newer command, so the keys alone
    // decide whether two probes become one step.
    bool canMergeWith(const QUndoCommand*) const override { return true; }
    bool mergeWith(const QUndoCommand*) override { return true; }

    obj::ObjectNode* stampedRoot() const { return rootObject(); }
    std::uint32_t stampedUser() const { return userUid(); }

    std::string name;
    std::vector<std::string>* journal;
    // Shared by default, so two probes pushed in a row merge unless a test changes the key.
    std::uint32_t keyValue = 0x2000;
};

// Leaves its text, its name, to be built when read, and notes each build.
class LateText : public Probe {
public:
    LateText(std::string probeName, std::vector<std::string>* probeJournal, Command* parent = nullptr)
        : Probe(std::move(probeName), probeJournal, parent)
    {
        // No text is given here. It is asked from `deferredText` at the first read.
        deferText();
    }

protected:
    // The journal entry lets a test count the builds and see their order.
    QString deferredText() const override
    {
        journal->push_back("text " + name);
        return QString::fromStdString(name);
    }
};

// A sink that answers authority as told and keeps what it is handed.
class Sink : public IStack {
public:
    explicit Sink(bool hasAuthority)
        : authority(hasAuthority)
    {
    }
    // A command handed to the sink is no longer the stack's, so the sink deletes it.
    ~Sink() override { qDeleteAll(received); }
    void push(Command* command) override { received.push_back(command); }
    bool hasAuthority() const override { return authority; }

    // Open to change in the middle of a test, because a stack asks again at each push.
    bool authority;
    std::vector<Command*> received;
};

// Hands everything back to a stack: a cycle the stack cannot see when its sink is set.
class Loopback : public IStack {
public:
    // `target` has to be set before either call, as both go straight through it.
    void push(Command* command) override { target->push(command); }
    bool hasAuthority() const override { return target->hasAuthority(); }
    Stack* target = nullptr;
};

// A constant time lets a test compare a stamp exactly.
class FixedClock : public Timestamp::IProvider {
public:
    std::int64_t now() const override { return 1000; }
};

class StackTest : public ::testing::Test {
protected:
    // The provider is shared by the whole process. Without this reset the fixed clock of one test
    // would stamp the commands of the tests that follow.
    void TearDown() override { Timestamp::setProvider(std::make_shared<Timestamp::StlTimestampProvider>()); }

    Target root;
    // As members of the fixture, the root and the journal outlive the stacks local to each test,
    // so probes destroyed along with a stack can still write their last entry.
    std::vector<std::string> journal;
};

// Root and user are set on purpose: their absence from the command shows that a forwarded command
// is passed on as it came, neither stamped nor run. The same pointer arrives, and ownership goes
// with it.
TEST_F(StackTest, WithoutAuthorityHandsTheSameUnstampedCommandToTheNetworkStack)
{
    Stack stack;
    stack.setRoot(&root);
    stack.setUserUid(3);
    // A stack with no network stack decides for itself. Once a sink is set, the sink's answer
    // counts.
    EXPECT_TRUE(stack.hasAuthority());

    Sink sink(false);
    ASSERT_TRUE(stack.setNetworkStack(&sink));
    EXPECT_FALSE(stack.hasAuthority());
    auto* probe = new Probe("a", &journal);
    stack.push(probe);

    ASSERT_EQ(sink.received.size(), 1u);
    EXPECT_EQ(sink.received[0], probe);
    EXPECT_EQ(probe->stampedRoot(), nullptr);
    EXPECT_EQ(probe->stampedUser(), 0u);
    EXPECT_EQ(probe->timestamp(), 0);
    EXPECT_EQ(stack.count(), 0);
    EXPECT_TRUE(journal.empty());
}

// The question travels from `first` through `second` to the sink. While the sink says no, a
// command takes the same way and neither stack keeps it. Once it says yes, the stack that was
// pushed to applies the command and `second` sees nothing.
TEST_F(StackTest, AuthorityIsTheAnswerAtTheEndOfTheChain)
{
    // Different roots let the stamp tell which of the two stacks applied the command.
    Target otherRoot;
    Stack first;
    Stack second;
    first.setRoot(&root);
    second.setRoot(&otherRoot);
    Sink sink(false);
    ASSERT_TRUE(first.setNetworkStack(&second));
    ASSERT_TRUE(second.setNetworkStack(&sink));

    auto* forwarded = new Probe("forwarded", &journal);
    first.push(forwarded);
    ASSERT_EQ(sink.received.size(), 1u);
    EXPECT_EQ(sink.received[0], forwarded);
    EXPECT_EQ(first.count() + second.count(), 0);

    // With authority at the end, the first stack applies the command itself.
    sink.authority = true;
    auto* applied = new Probe("applied", &journal);
    first.push(applied);
    EXPECT_EQ(first.count(), 1);
    EXPECT_EQ(second.count(), 0);
    EXPECT_EQ(applied->stampedRoot(), &root);
    EXPECT_EQ(journal, std::vector<std::string>{"redo applied"});
}

// Linking `third` to `first` would close the ring first, second, third, first. It is refused by
// following the links from the new stack, as is a stack set as its own network stack.
TEST_F(StackTest, ACycleOfStacksIsRefusedWhenItIsMade)
{
    Stack first;
    Stack second;
    Stack third;
    LogCapture log;
    EXPECT_FALSE(first.setNetworkStack(&first));
    ASSERT_TRUE(first.setNetworkStack(&second));
    ASSERT_TRUE(second.setNetworkStack(&third));
    EXPECT_FALSE(third.setNetworkStack(&first));
    EXPECT_EQ(third.networkStack(), nullptr);
    EXPECT_TRUE(log.contains("its chain of stacks leads back here"));
    // The refused link left `third` without a network stack, so the chain still ends there and the
    // answer is yes.
    EXPECT_TRUE(first.hasAuthority());
}

// The chain of stacks ends at the loopback, which is no Stack, so the link is accepted and the
// cycle appears only in use. Asked again while still answering, the stack says no. A push that
// comes back to it destroys the command without running it, hence the lone "~looped".
TEST_F(StackTest, ACycleThroughAnotherSinkIsCutNotRecursed)
{
    Stack stack;
    stack.setRoot(&root);
    Loopback loopback;
    loopback.target = &stack;
    ASSERT_TRUE(stack.setNetworkStack(&loopback));
    LogCapture log;

    EXPECT_FALSE(stack.hasAuthority());
    stack.push(new Probe("looped", &journal));

    EXPECT_EQ(journal, std::vector<std::string>{"~looped"});
    EXPECT_EQ(stack.count(), 0);
    EXPECT_TRUE(log.contains("ask each other in a cycle"));
    EXPECT_TRUE(log.contains("came back through a cycle"));
}

// There is no object tree to apply the command to, so the stack, which owns it by then, deletes it
// without a redo. A null command is ignored.
TEST_F(StackTest, WithAuthorityButNoRootTheCommandIsDestroyedUnapplied)
{
    Stack stack;
    stack.push(new Probe("a", &journal));
    stack.push(nullptr);
    EXPECT_EQ(journal, std::vector<std::string>{"~a"});
    EXPECT_EQ(stack.count(), 0);
}

// The grandchild lies two levels down and still gets the root, user and time of the push, so the
// stamping descends the whole tree, past the plain Qt command among the children.
TEST_F(StackTest, PushStampsTheCommandAndEveryCommandBelowIt)
{
    Timestamp::setProvider(std::make_shared<FixedClock>());
    Stack stack;
    stack.setRoot(&root);
    stack.setUserUid(7);
    auto* parent = new Probe("parent", &journal);
    auto* child = new Probe("child", &journal, parent);
    new QUndoCommand(parent); // not a command of ours: skipped
    auto* grandchild = new Probe("grandchild", &journal, child);

    stack.push(parent);
    for (const Probe* probe : {parent, child, grandchild}) {
        EXPECT_EQ(probe->stampedRoot(), &root) << probe->name;
        EXPECT_EQ(probe->stampedUser(), 7u) << probe->name;
        EXPECT_EQ(probe->timestamp(), 1000) << probe->name;
    }
    // The stack runs the pushed command only; reaching the children is the command's choice.
    EXPECT_EQ(journal, std::vector<std::string>{"redo parent"});
}

// The two readings of the clock enclose the push, so the stamp must lie between them, both ends
// included, as all three may fall in the same millisecond.
TEST_F(StackTest, TheRealClockStampsTheMillisecondsOfThePush)
{
    Stack stack;
    stack.setRoot(&root);
    auto* probe = new Probe("a", &journal);
    const auto before = Timestamp::now();
    stack.push(probe);
    EXPECT_GE(probe->timestamp(), before);
    EXPECT_LE(probe->timestamp(), Timestamp::now());
}

// Each setter passes the value already in place, and the history still goes. Tests that call
// `setRoot` again to start from an empty history depend on this.
TEST_F(StackTest, EverySetterEmptiesTheHistoryEvenWithTheSameValue)
{
    Stack stack;
    stack.setRoot(&root);
    const std::vector<std::function<void()>> setters{
        [&] { stack.setRoot(&root); },
        [&] { stack.setUserUid(stack.userUid()); },
        [&] { stack.setNetworkStack(nullptr); },
    };
    for (const auto& set : setters) {
        auto* probe = new Probe("a", &journal);
        probe->keyValue = 0xFFFFFFFF;
        stack.push(probe);
        ASSERT_EQ(stack.count(), 1);
        set();
        EXPECT_EQ(stack.count(), 0);
    }
}

// The count goes 1, 1, 2, 3, 4: the second 0x10 joins the first, 0x11 does not, and the two
// commands with all ones stay apart. As an int that key is -1, the id with which QUndoStack never
// merges.
TEST_F(StackTest, CommandsMergeOnlyWithTheSameKeyAndNeverWithKeyAllOnes)
{
    Stack stack;
    stack.setRoot(&root);
    auto push = [&](std::uint32_t key) {
        auto* probe = new Probe("p", &journal);
        probe->keyValue = key;
        stack.push(probe);
    };
    push(0x10);
    push(0x10);
    EXPECT_EQ(stack.count(), 1);
    push(0x11);
    EXPECT_EQ(stack.count(), 2);
    push(0xFFFFFFFF);
    push(0xFFFFFFFF);
    EXPECT_EQ(stack.count(), 4);
}

// The text is built at the first read and kept. The stack announces the undo text at each push,
// but the second command merges into the first, so "kept" is announced twice and "merged" is never
// built.
TEST_F(StackTest, ADeferredTextIsBuiltOnceForWhatIsKeptOrReadAndNeverForAMergedStep)
{
    // Declared before the stack, so it outlives the connection that writes to it by reference.
    std::vector<QString> announced;
    Stack stack;
    stack.setRoot(&root);
    QObject::connect(&stack, &QUndoStack::undoTextChanged, [&](const QString& text) { announced.push_back(text); });
    stack.push(new LateText("kept", &journal));
    stack.push(new LateText("merged", &journal));
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.text(0), "kept");
    EXPECT_EQ(announced, (std::vector<QString>{"kept", "kept"}));
    stack.undo();
    EXPECT_EQ(stack.redoText(), "kept");

    // Lives outside any stack. The child's text is read first, so its entry comes before the
    // parent's, and `actionText` afterwards reads the parent's text without building it again.
    LateText parent("parent", &journal);
    new LateText("child", &journal, &parent);
    EXPECT_EQ(parent.child(0)->text(), "child");
    EXPECT_EQ(parent.text(), "parent");
    EXPECT_EQ(parent.actionText(), "parent");
    std::vector<std::string> built;
    // Only the "text " entries matter here, and the journal also holds redo and undo entries.
    // `rfind` with position 0 matches at the start alone, so it tests a prefix.
    std::copy_if(journal.begin(), journal.end(), std::back_inserter(built),
        [](const std::string& entry) { return entry.rfind("text ", 0) == 0; });
    EXPECT_EQ(built, (std::vector<std::string>{"text kept", "text child", "text parent"}));
}

// The undo of the parent runs the parent alone. The children run through the two explicit calls,
// in opposite orders, and the plain Qt command between them does not stop the walk.
TEST_F(StackTest, ChildrenRunOnlyWhenAskedRedoForwardUndoBackward)
{
    Probe parent("parent", &journal);
    new Probe("first", &journal, &parent);
    new QUndoCommand(&parent);
    new Probe("second", &journal, &parent);

    parent.undo();
    parent.redoChildren();
    parent.undoChildren();
    EXPECT_EQ(journal, (std::vector<std::string>{"undo parent", "redo first", "redo second", "undo second",
                           "undo first"}));
}

// Refuses its undo or its redo when told to, its name the reason; merges with nothing.
class Refuser : public Probe {
public:
    Refuser(std::string probeName, std::vector<std::string>* probeJournal, Command* parent = nullptr)
        : Probe(std::move(probeName), probeJournal, parent)
    {
        // With all ones as its key it merges with nothing, so each push makes a step of its own.
        keyValue = 0xFFFFFFFF;
    }

    using Probe::redo;
    using Probe::undo;
    // The flag is read at each run, so a test can let the push succeed and refuse a later undo or
    // redo. A refused run leaves no journal entry.
    void redo(obj::ObjectNode* root, const std::uint32_t& user) override
    {
        refuseRedo ? refuse(QString::fromStdString(name)) : Probe::redo(root, user);
    }
    void undo(obj::ObjectNode* root, const std::uint32_t& user) override
    {
        refuseUndo ? refuse(QString::fromStdString(name)) : Probe::undo(root, user);
    }

    bool refuseRedo = false;
    bool refuseUndo = false;
};

// A refused undo or redo leaves the history as any step that cannot apply, the steps around it
// kept, and the stack tells the reason once; a child's refused redo takes its group down with it.
TEST_F(StackTest, ARefusedStepLeavesTheHistoryAndTheStackTellsWhy)
{
    Stack stack;
    stack.setRoot(&root);
    QSignalSpy told(&stack, &Stack::stepRefused);
    // Hands out the reasons told since the last call and forgets them, so each check sees its own
    // refusal and a reason told twice would show.
    const auto reasons = [&told] {
        std::vector<std::string> texts;
        for (const QList<QVariant>& signal : told)
            texts.push_back(signal.at(0).toString().toStdString());
        told.clear();
        return texts;
    };
    stack.push(new Refuser("kept", &journal));
    auto* undone = new Refuser("undone", &journal);
    stack.push(undone);
    // Set after the push, whose redo has to succeed for a step to exist at all.
    undone->refuseUndo = true;
    stack.undo();
    EXPECT_EQ(reasons(), std::vector<std::string>{"undone"});
    // The refused undo has no entry, only the destruction of its step. "kept" stays applied below
    // it, so count and index are both 1.
    EXPECT_EQ(journal, (std::vector<std::string>{"redo kept", "redo undone", "~undone"}));
    EXPECT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.index(), 1);

    auto* redone = new Refuser("redone", &journal);
    stack.push(redone);
    stack.undo();
    // The step has been undone without trouble and now waits for redo. Refusing there removes it
    // and leaves "kept" as it was.
    redone->refuseRedo = true;
    journal.clear();
    stack.redo();
    EXPECT_EQ(reasons(), std::vector<std::string>{"redone"});
    EXPECT_EQ(journal, std::vector<std::string>{"~redone"});
    EXPECT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.index(), 1);

    auto* group = new MacroCommand;
    new Refuser("first", &journal, group);
    auto* second = new Refuser("second", &journal, group);
    second->refuseRedo = true;
    journal.clear();
    // The push runs "first", then "second" refuses. The macro takes "first" back, so no half of
    // the group stays applied, and the stack destroys the group with both children.
    stack.push(group);
    EXPECT_EQ(reasons(), std::vector<std::string>{"second"});
    EXPECT_EQ(journal, (std::vector<std::string>{"redo first", "undo first", "~first", "~second"}));
    EXPECT_EQ(stack.count(), 1);
}

// A step that merges with nothing and holds as many bytes as it is told.
class Weighed : public Probe {
public:
    Weighed(std::string probeName, std::vector<std::string>* probeJournal, std::size_t weight)
        : Probe(std::move(probeName), probeJournal)
        , bytes(weight)
    {
        // Steps that cannot merge make the count grow with each push, which the tests of the
        // bounds depend on.
        keyValue = 0xFFFFFFFF;
    }
    // Reports the given number without holding that much, so a test can weigh a step at will.
    std::size_t memoryUse() const override { return bytes; }

    std::size_t bytes;
};

// Keeps the order of the journal, and an empty result means that no such event took place.
std::vector<std::string> entriesStartingWith(const std::vector<std::string>& journal, const std::string& prefix)
{
    std::vector<std::string> found;
    std::copy_if(journal.begin(), journal.end(), std::back_inserter(found),
        [&prefix](const std::string& entry) { return entry.rfind(prefix, 0) == 0; });
    return found;
}

// A flood of edits: the history never holds more steps or bytes than its bounds, the oldest
// go without being undone, and what stays undoes newest first.
TEST_F(StackTest, TheOldestStepsGoBeyondTheBoundsOfSteps)
{
    Stack stack;
    stack.setRoot(&root);
    // Each step weighs one byte, so the bound on steps is the one at work.
    stack.setLimits(3, Stack::DEFAULT_MEMORY_LIMIT);
    constexpr int FLOOD = 20000;
    for (int i = 0; i < FLOOD; ++i) {
        stack.push(new Weighed("c" + std::to_string(i), &journal, 1));
        ASSERT_LE(stack.count(), 3);
    }
    EXPECT_EQ(stack.index(), 3);
    EXPECT_TRUE(entriesStartingWith(journal, "undo ").empty()) << "a dropped step is never undone";
    // 20000 pushes with 3 steps left make 19997 destructions. The survivors are c19997, c19998 and
    // c19999, the ones undone below.
    EXPECT_EQ(entriesStartingWith(journal, "~").size(), std::size_t(FLOOD - 3));
    EXPECT_EQ(entriesStartingWith(journal, "redo ").size(), std::size_t(FLOOD)) << "each step applied once";
    journal.clear();
    while (stack.canUndo())
        stack.undo();
    EXPECT_EQ(journal, (std::vector<std::string>{"undo c19999", "undo c19998", "undo c19997"}));

    stack.setLimits(100, Stack::DEFAULT_MEMORY_LIMIT);
    // A larger bound shows the slack: once past 100 steps the history is cut to about 90 and fills
    // up again, so it is not trimmed at each push. The count therefore ends somewhere from 90 to
    // 100.
    for (int i = 0; i < 1000; ++i) {
        stack.push(new Weighed("d", &journal, 1));
        ASSERT_LE(stack.count(), 100);
    }
    EXPECT_GE(stack.count(), 90) << "past its bound a history goes a tenth under it";
}

// Two steps of 4000 bytes fit under 10000 and a third would make 12000, so after five pushes two
// remain, at 8000. The step of 50000 pushes both out and is kept although it exceeds the bound
// alone, so the latest edit can still be undone.
TEST_F(StackTest, TheOldestStepsGoBeyondTheBoundOfMemoryButTheNewestStays)
{
    Stack stack;
    stack.setRoot(&root);
    stack.setLimits(100, 10000);
    for (int i = 0; i < 5; ++i)
        stack.push(new Weighed("c" + std::to_string(i), &journal, 4000));
    EXPECT_EQ(stack.count(), 2);
    EXPECT_EQ(stack.memoryUse(), 8000u);
    stack.push(new Weighed("huge", &journal, 50000));
    EXPECT_EQ(stack.count(), 1) << "a step beyond the bound alone stays, alone";
    journal.clear();
    stack.undo();
    EXPECT_EQ(journal, std::vector<std::string>{"undo huge"});
}

// The state is saved after a and b, at index 2. Pushing d makes four steps, a goes, and the saved
// state moves to index 1. Pushing e drops b, which moves it to 0, and pushing f drops c, the step
// that led away from it, so no undo can reach it any more and the index becomes -1.
TEST_F(StackTest, TheSavedStateStaysReachableUnlessItsStepWent)
{
    Stack stack;
    stack.setRoot(&root);
    stack.setLimits(3, Stack::DEFAULT_MEMORY_LIMIT);
    QSignalSpy clean(&stack, &QUndoStack::cleanChanged);
    for (const char* name : {"a", "b"})
        stack.push(new Weighed(name, &journal, 1));
    stack.setClean();
    for (const char* name : {"c", "d"})
        stack.push(new Weighed(name, &journal, 1));
    ASSERT_EQ(stack.count(), 3);
    EXPECT_EQ(stack.cleanIndex(), 1) << "the saved state moved down with the history";
    stack.undo();
    stack.undo();
    EXPECT_TRUE(stack.isClean());
    // Both steps are applied again before the next push, because a push discards the steps that
    // are still undone.
    stack.redo();
    stack.redo();
    for (const char* name : {"e", "f"})
        stack.push(new Weighed(name, &journal, 1));
    EXPECT_EQ(stack.cleanIndex(), -1) << "the saved state's step went";
    while (stack.canUndo())
        stack.undo();
    // Index 0 is now the state after c, not the saved one, so undoing everything must not report
    // it as saved.
    EXPECT_FALSE(stack.isClean());
    EXPECT_FALSE(clean.isEmpty());
    EXPECT_FALSE(clean.last().at(0).toBool());
}

// Five steps with three undone leave a and b applied, and c, d and e waiting. A bound of 1 drops a
// and b at once, but the waiting steps stay, so the count is 3 and the index 0.
TEST_F(StackTest, NarrowerBoundsTakeEffectAtOnceAndNeverDropAnUndoneStep)
{
    Stack stack;
    stack.setRoot(&root);
    for (const char* name : {"a", "b", "c", "d", "e"})
        stack.push(new Weighed(name, &journal, 1));
    stack.undo();
    stack.undo();
    stack.undo();
    QSignalSpy index(&stack, &QUndoStack::indexChanged);
    stack.setLimits(1, Stack::DEFAULT_MEMORY_LIMIT);
    EXPECT_EQ(stack.count(), 3) << "only the two applied steps can go";
    EXPECT_EQ(stack.index(), 0);
    ASSERT_FALSE(index.isEmpty());
    EXPECT_EQ(index.last().at(0).toInt(), 0);
    journal.clear();
    while (stack.canRedo())
        stack.redo();
    // The journal holds no destruction: redoing past the bound drops nothing by itself. The next
    // call of `setLimits` does.
    EXPECT_EQ(journal, (std::vector<std::string>{"redo c", "redo d", "redo e"}));
    // Zero is raised to one for both bounds. Of the three applied steps of one byte each, the
    // newest stays.
    stack.setLimits(0, 0);
    EXPECT_EQ(stack.stepLimit(), 1);
    EXPECT_EQ(stack.memoryLimit(), 1u);
    EXPECT_EQ(stack.count(), 1) << "never unbounded";
}

// The interface is a second base of Stack, so its address may differ from that of the QObject, and
// the cast is compared with a static_cast. `qt_metacast` looks a class up by name and gives null
// for one it does not know.
TEST(StackMetaObject, CastsToItselfAndToTheInterface)
{
    Stack stack;
    QObject* object = &stack;
    EXPECT_EQ(qobject_cast<IStack*>(object), static_cast<IStack*>(&stack));
    EXPECT_NE(object->qt_metacast("netrep::command::Stack"), nullptr);
    EXPECT_NE(object->qt_metacast("IStack"), nullptr);
}

} // namespace
} // namespace netrep::command::test
