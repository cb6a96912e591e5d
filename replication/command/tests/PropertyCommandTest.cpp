/*
 * Drives property, macro and method commands through a Stack and checks what they do to a small
 * tree of objects. The fixture hands its root to the stack, and each command finds its object by a
 * path of uids from there. Most tests push commands, then compare the number of steps in the
 * history with the values the objects hold after undo and redo. Some write a property directly,
 * outside the history, to set a start value or to play another author. Macros group several
 * commands into one step and reuse the same fixture.
 */
#include "CommandTestObjects.h"

#include "replication/command/MacroCommand.h"
#include "replication/command/MethodCommand.h"
#include "replication/command/Stack.h"
#include "replication/command/UniqueCommand.h"

#include <gtest/gtest.h>

#include <vector>

namespace netrep::command::test {
namespace {

// root -> 2 -> 4 (the edited object) and root -> 3 (another object of the same class).
class PropertyCommandTest : public ::testing::Test {
protected:
    // `add` returns the new child, so the tree is built by chaining. The kept pointers let a test
    // read an object without resolving a path.
    PropertyCommandTest()
    {
        edited = root.add(2)->add(4);
        other = root.add(3);
        stack.setRoot(&root);
    }

    // Declared before `stack`, so it is destroyed after it: the stack's root pointer stays valid
    // for the stack's whole life.
    Target root;
    Target* edited = nullptr;
    Target* other = nullptr;
    // A path lists the uids below the root, root side first, and leaves the root itself out: {2,
    // 4} is child 2, then its child 4.
    const obj::Path editedPath{2, 4};
    const obj::Path otherPath{3};
    Stack stack;
};

// One flag for each command pushed, in order, and the number of steps they should leave.
struct MergeCase {
    std::vector<bool> mergeable;
    int steps;
};

// Whether two edits fold depends on the flag of the older one, and the folded step takes over the
// newer flag. {true, true, false}: 1 and 2 fold, then the plain 3 folds too and closes the step,
// so one step. {false, true, false}: 1 is closed, and 2 starts a step that 3 joins, so two. {true,
// false, true}: 2 closes the first step, so 3 stands alone, again two.
TEST_F(PropertyCommandTest, ADragFoldsIntoOneStepUntilItsPlainFinalCommand)
{
    const std::vector<MergeCase> cases{
        {{true, true, false}, 1},
        {{false, true, false}, 2},
        {{true, false, true}, 2},
    };
    for (const auto& merge : cases) {
        // Setting the root again empties the history, so each case counts its steps from 0.
        stack.setRoot(&root);
        // Written directly and so not a step. No command of the test writes -1, so finding it
        // after the undos proves that they went back to the value before the first edit.
        edited->setPosition(-1);
        double value = 1;
        // The values are 1, 2 and 3 in each case, so the last one applied is 3 however the
        // commands fold.
        for (const bool mergeable : merge.mergeable)
            stack.push(setPosition(editedPath, value++, mergeable));
        EXPECT_EQ(stack.count(), merge.steps);
        EXPECT_EQ(edited->position(), 3);

        while (stack.canUndo())
            stack.undo();
        EXPECT_EQ(edited->position(), -1);
        while (stack.canRedo())
            stack.redo();
        EXPECT_EQ(edited->position(), 3);
    }
}

// The second command is plain but still joins the first, making one step from 0 to 2. The third
// finds that step closed and opens another, so one undo goes from 4 to 2, not to 0.
TEST_F(PropertyCommandTest, AfterAPlainCommandTheNextEditStartsANewStep)
{
    stack.push(setPosition(editedPath, 1, true));
    stack.push(setPosition(editedPath, 2, false));
    stack.push(setPosition(editedPath, 4, true));
    EXPECT_EQ(stack.count(), 2);
    stack.undo();
    EXPECT_EQ(edited->position(), 2);
}

// The four commands are mergeable, so only the path or the class can keep them apart. The last one
// edits the same property as the second, but the level step lies between them, and a command is
// merged with the newest step only.
TEST_F(PropertyCommandTest, OtherPathsAndOtherClassesNeverMerge)
{
    stack.push(setPosition(editedPath, 1, true));
    stack.push(setPosition(otherPath, 1, true));
    EXPECT_EQ(stack.count(), 2);
    auto* level = new SetLevel(otherPath, 5);
    level->mergeable = true;
    stack.push(level);
    stack.push(setPosition(otherPath, 2, true));
    EXPECT_EQ(stack.count(), 4);
}

// Calls the merge methods directly, without a stack. Paths are compared by their uids in order, so
// a separately built {2, 4} matches and {4, 2}, with the same uids swapped, does not.
TEST_F(PropertyCommandTest, EqualPathsMergeWhetherOrNotTheyShareStorage)
{
    const obj::Path shared{2, 4};
    SetPosition older(shared, 1);
    older.mergeable = true;
    SetPosition sameStorage(shared, 2);
    SetPosition sameUids(obj::Path{2, 4}, 3);
    SetPosition otherUids(obj::Path{4, 2}, 4);
    EXPECT_TRUE(older.canMergeWith(&sameStorage));
    EXPECT_TRUE(older.canMergeWith(&sameUids));
    EXPECT_FALSE(older.canMergeWith(&otherUids));
    // The older command takes the newer value, and also the newer command's flag, which was not
    // set here, so no later edit can join it.
    EXPECT_TRUE(older.mergeWith(&sameUids));
    EXPECT_EQ(older.newValue(), QVariant(3.0));
    EXPECT_FALSE(older.mergeable);
}

// The first command writes the 7 the object already holds, and the second names uid 9 under object
// 2, where there is no object. Neither has an effect to undo, so neither stays in the history.
TEST_F(PropertyCommandTest, ACommandThatChangesNothingLeavesNoStep)
{
    edited->setPosition(7);
    stack.push(setPosition(editedPath, 7, false));
    stack.push(setPosition(obj::Path{2, 9}, 1, false));
    EXPECT_EQ(stack.count(), 0);
}

// The first undo takes `other` from 1 back to 0 and keeps its step for redo. The second finds 9
// where its command had written 1, so it leaves the value alone and its step drops out. The one
// step counted at the end is the undone edit of `other`.
TEST_F(PropertyCommandTest, UndoAfterSomeoneElseChangedThePropertyKeepsTheirValue)
{
    stack.push(setPosition(editedPath, 1, false));
    stack.push(setPosition(otherPath, 1, false));
    edited->setPosition(9);
    stack.undo();
    stack.undo();
    EXPECT_EQ(edited->position(), 9);
    EXPECT_EQ(other->position(), 0);
    EXPECT_EQ(stack.count(), 1);
}

// A macro of this class: a unique command, then the given children.
class DragMacro : public MacroCommand {
public:
    // Looked up at compile time, as constexpr demands. A key of its own sets this class apart from
    // a plain MacroCommand when the stack decides on merging.
    static constexpr std::uint32_t KEY = TEST_COMMAND_KEYS["DragMacro"];
    std::uint32_t key() const override { return KEY; }
};

class MacroTest : public PropertyCommandTest {
protected:
    // A macro: unique `handle`, then a position of the edited object, then one of the other.
    DragMacro* macro(std::uint32_t handle, double value, bool otherMergeable = true)
    {
        // Giving the group as parent makes each command its child, in order of construction, and
        // hands over ownership. That is why the pointers are not kept.
        auto* group = new DragMacro;
        new UniqueCommand(handle, group);
        setPosition(editedPath, value, true, group);
        setPosition(otherPath, value, otherMergeable, group);
        return group;
    }
};

// Both macros carry handle 5 and their position children are mergeable, so the second folds into
// the first. One undo then takes both objects from 2 to 0 without stopping at 1.
TEST_F(MacroTest, MacrosWithTheSameUniqueUidAndMergingChildrenAreOneStep)
{
    stack.push(macro(5, 1));
    stack.push(macro(5, 2));
    EXPECT_EQ(stack.count(), 1);
    EXPECT_EQ(edited->position(), 2);
    stack.undo();
    EXPECT_EQ(edited->position(), 0);
    EXPECT_EQ(other->position(), 0);
}

// Each case spoils one condition and keeps the others. A merge that began before the refusal would
// show in the undos: the older macro would hold 2 for a child already merged, meet 1 in the
// object, and leave it there instead of restoring 0.
TEST_F(MacroTest, AMacroMergesAllItsChildrenOrNone)
{
    struct Case {
        const char* name;
        std::uint32_t secondHandle;
        bool lastChildMergeable;
        bool extraChild;
    };
    for (const Case& refused : {Case{"other uid", 6, true, false}, Case{"last child refuses", 5, false, false},
             Case{"other child count", 5, true, true}}) {
        stack.setRoot(&root);
        edited->setPosition(0);
        other->setPosition(0);
        // The refusing flag goes to the older macro, because the older command's flag decides
        // whether a newer one may join.
        stack.push(macro(5, 1, refused.lastChildMergeable));
        auto* newer = macro(refused.secondHandle, 2);
        // The newer macro now has four children against three. The first three could merge, so the
        // count alone must stop it.
        if (refused.extraChild)
            new UniqueCommand(9, newer);
        stack.push(newer);
        EXPECT_EQ(stack.count(), 2) << refused.name;
        // The older macro kept its own values: undoing the newer one, then the older one,
        // walks back through 1 to 0.
        stack.undo();
        EXPECT_EQ(edited->position(), 1) << refused.name;
        EXPECT_EQ(other->position(), 1) << refused.name;
        stack.undo();
        EXPECT_EQ(edited->position(), 0) << refused.name;
        EXPECT_EQ(other->position(), 0) << refused.name;
    }
}

TEST_F(MacroTest, AMacroUndoesItsChildrenLastToFirst)
{
    // Two edits of one property in one group: only undoing the later one first restores it.
    auto* group = new DragMacro;
    // The first child goes from 0 to 1 and the second from 1 to 2. Undone in the same order, the
    // first would meet 2 where it wrote 1 and leave it, and the second would then restore 1
    // instead of 0.
    setPosition(editedPath, 1, false, group);
    setPosition(editedPath, 2, false, group);
    stack.push(group);
    EXPECT_EQ(edited->position(), 2);
    stack.undo();
    EXPECT_EQ(edited->position(), 0);
    stack.redo();
    EXPECT_EQ(edited->position(), 2);
}

// Both groups hold one mergeable edit of the same property, so the difference in class is what
// keeps them apart.
TEST_F(MacroTest, MacrosOfOtherClassesDoNotMerge)
{
    auto* plain = new MacroCommand;
    setPosition(editedPath, 1, true, plain);
    stack.push(plain);
    auto* drag = new DragMacro;
    setPosition(editedPath, 2, true, drag);
    stack.push(drag);
    EXPECT_EQ(stack.count(), 2);
    // The constant has its top bit set and does not fit a signed int, so it is cast to the int
    // with the same bits, the form in which `id()` returns it.
    EXPECT_EQ(MacroCommand().id(), static_cast<int>(0xD2F1343C));
    EXPECT_EQ(UniqueCommand().id(), static_cast<int>(0xDA2F8FEC));
    EXPECT_EQ(UniqueCommand().text(), "Unique command to make a macro unique and non mergeable");
}

// A method command that overrides redo alone and gives no undo. It adds to the level instead of
// setting it, so a repeated or missing run would show in the sum.
class Reload : public MethodCommand<Target> {
public:
    using MethodCommand::MethodCommand;
    static constexpr std::uint32_t KEY = TEST_COMMAND_KEYS["Reload"];
    std::uint32_t key() const override { return KEY; }
    void redoMethod(Target* target, const std::uint32_t& userUid) override
    {
        target->setLevel(target->level() + static_cast<int>(userUid) + arguments.value(0).toInt());
    }
};

// The level starts at 0: 0 + 10 + 5 gives 15, then 15 + 10 + 1 gives 26. Undo cannot take the
// second call back, so the level stays at 26 and the step is removed instead of waiting for redo.
TEST_F(PropertyCommandTest, AMethodWithoutUndoLeavesTheHistoryWhenUndone)
{
    stack.setUserUid(10);
    stack.push(new Reload(otherPath, {5}));
    stack.push(new Reload(otherPath, {1}));
    EXPECT_EQ(other->level(), 26);
    EXPECT_EQ(stack.count(), 2);
    stack.undo();
    EXPECT_EQ(other->level(), 26);
    EXPECT_EQ(stack.count(), 1);

    // No object has the path {8}, so the call has no target and adds no step.
    stack.push(new Reload(obj::Path{8}, {}));
    EXPECT_EQ(stack.count(), 1);
}

} // namespace
} // namespace netrep::command::test
