/*
 * Checks property commands by pushing them on a stack and watching the objects they name. The
 * fixture keeps a small tree with one object at {2, 7} and another at {3}, and a command finds its
 * target by path from the stack's root. The tests go from a single push, undo and redo over a
 * table of value types, through merging of consecutive edits, to edits that leave no step or lose
 * it later. Setting the root again empties the history between cases.
 */
#include "FamilyTestObject.h"

#include "commands/ShowCommandStack.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tesmir::command::test {
namespace {

using netrep::command::BasePropertyCommand;
using netrep::obj::Path;

class SetCommandTest : public ::testing::Test {
protected:
    SetCommandTest()
    {
        // add(2) gives a child of the root and add(7) a child of that one, so the pointer kept is
        // the object at {2, 7}.
        edited = root.add(2)->add(7);
        other = root.add(3);
        root.registerReplicatedChild(4, &stranger);
        stack.setRoot(&root);
    }

    // An object of another class than the commands', at path {4}; outlives the root.
    netrep::obj::ObjectNode stranger;
    Sample root;
    Sample* edited = nullptr;
    Sample* other = nullptr;
    const Path editedPath{2, 7};
    const Path otherPath{3};
    // Declared last and so destroyed first, while the tree its commands act on still exists.
    ShowCommandStack stack;
};

// One property of each value type: the command built with a sample value, what it holds, its
// text, and the property read back in the held form.
struct ValueCase {
    const char* type;
    std::function<BasePropertyCommand*(const Path&)> make;
    QVariant held;
    QString text;
    std::function<QVariant(const Sample&)> read;
};

std::vector<ValueCase> valueCases()
{
    const QVariant list = QVariantList{1, QStringLiteral("x")};
    // Filled before use, because a new QImage has uninitialised pixels and the comparisons below
    // look at them.
    const QImage image = [] {
        QImage filled(2, 2, QImage::Format_RGB32);
        filled.fill(Qt::red);
        return filled;
    }();
    return {
        {"bool", [](const Path& p) { return new SetSampleFlag(p, true); }, QVariant(true), "Set Flag true",
            [](const Sample& s) { return QVariant(s.flag()); }},
        {"int", [](const Path& p) { return new SetSampleCount(p, -3); }, QVariant(-3), "Set Count -3",
            [](const Sample& s) { return QVariant(s.count()); }},
        {"unsigned int", [](const Path& p) { return new SetSampleUid32(p, 4000000000u); }, QVariant(4000000000u),
            "Set Uid 4000000000", [](const Sample& s) { return QVariant(s.uid32()); }},
        // Held as an int, so that its text and buffer form are a number's.
        {"unsigned short", [](const Path& p) { return new SetSamplePort(p, 56565); }, QVariant(56565), "Set Port 56565",
            [](const Sample& s) { return QVariant(int(s.port())); }},
        {"double", [](const Path& p) { return new SetSampleRatio(p, 15.0); }, QVariant(15.0), "Set Ratio 15",
            [](const Sample& s) { return QVariant(s.ratio()); }},
        {"text", [](const Path& p) { return new SetSampleName(p, QStringLiteral("Intro")); }, QVariant(QStringLiteral("Intro")),
            "Set Name Intro", [](const Sample& s) { return QVariant(s.name()); }},
        {"colour", [](const Path& p) { return new SetSampleColor(p, QColor(255, 128, 0)); }, QVariant(QColor(255, 128, 0)),
            "Set Color #ff8000", [](const Sample& s) { return QVariant(s.color()); }},
        // Values without a text form end the text with the blank.
        {"vector", [](const Path& p) { return new SetSamplePosition(p, QVector3D(1, 2, 3)); },
            QVariant(QVector3D(1, 2, 3)), "Set Position ", [](const Sample& s) { return QVariant(s.position()); }},
        {"rectangle", [](const Path& p) { return new SetSampleArea(p, QRect(0, 0, 500, 1000)); },
            QVariant(QRect(0, 0, 500, 1000)), "Set Area ", [](const Sample& s) { return QVariant(s.area()); }},
        {"image", [image](const Path& p) { return new SetSampleImage(p, image); }, QVariant(image), "Set Image ",
            [](const Sample& s) { return QVariant(s.image()); }},
        // A variant property holds the value itself, not a variant wrapped in one.
        {"variant", [list](const Path& p) { return new SetSampleValue(p, list); }, list, "Set Value ",
            [](const Sample& s) { return s.value(); }},
    };
}

TEST_F(SetCommandTest, EachValueTypeIsHeldRenderedAppliedAndTakenBack)
{
    for (const ValueCase& value : valueCases()) {
        SCOPED_TRACE(value.type);
        const QVariant before = value.read(*edited);
        BasePropertyCommand* command = value.make(editedPath);
        // The type is compared on its own because QVariant's equality converts between numeric
        // types: an int 15 would equal a double 15.0.
        EXPECT_EQ(command->newValue().userType(), value.held.userType()) << command->newValue().typeName();
        EXPECT_EQ(command->newValue(), value.held);
        EXPECT_EQ(command->text(), value.text);
        EXPECT_FALSE(command->mergeable);

        stack.push(command);
        EXPECT_EQ(value.read(*edited), value.held);
        // One step shows that the value differed from the property's start value; an edit that
        // changes nothing would have left none.
        ASSERT_EQ(stack.count(), 1);
        stack.undo();
        EXPECT_EQ(value.read(*edited), before);
        stack.redo();
        EXPECT_EQ(value.read(*edited), value.held);
        // Clears the history, so that the next value type again finds a count of 1 after its push.
        stack.setRoot(&root);
    }
}

// One push of a merge sequence: which class, which object, the value, the flag, and whether
// the stack is marked clean first.
struct Push {
    // True for a ratio edit, false for a count edit.
    bool ratio;
    // True aims at {3}, false at {2, 7}.
    bool otherObject;
    int value;
    bool mergeable;
    bool cleanFirst = false;
};

struct MergeCase {
    const char* what;
    std::vector<Push> pushes;
    // Steps expected on the stack after the last push, before anything is undone.
    int steps;
    // A merged step keeps the text of its first edit, so 1, 2 and 3 merged still read "Set Count
    // 1".
    QString topText;
};

// An edit joins the top step if that step is still open, has the same class and path, and is not
// at the clean index. The joining edit's own flag decides whether the step stays open: in the last
// case 1 and 3 share a step, the plain 3 closes it although it changes nothing, and 4 has to begin
// a second step.
TEST_F(SetCommandTest, ConsecutiveEditsMergeOnlyAsTheRuleSays)
{
    const MergeCase cases[] = {
        {"a mergeable run closed by a plain edit", {{false, false, 1, true}, {false, false, 2, true}, {false, false, 3, false}}, 1,
            "Set Count 1"},
        {"plain after plain", {{false, false, 1, false}, {false, false, 2, false}}, 2, "Set Count 2"},
        {"two open runs", {{false, false, 1, true}, {false, false, 2, true}, {false, false, 3, true}, {false, false, 4, true}},
            1, "Set Count 1"},
        {"another object", {{false, false, 1, true}, {false, true, 2, true}}, 2, "Set Count 2"},
        {"another class", {{false, false, 1, true}, {true, false, 2, true}}, 2, "Set Ratio 2"},
        {"at the clean index", {{false, false, 1, true}, {false, false, 2, true, true}}, 2, "Set Count 2"},
        {"a plain edit that repeats the value closes the run",
            {{false, false, 1, true}, {false, false, 3, true}, {false, false, 3, false}, {false, false, 4, true}}, 2,
            "Set Count 4"},
    };
    for (const MergeCase& merge : cases) {
        SCOPED_TRACE(merge.what);
        stack.setRoot(&root);
        // No case pushes -1, so the first edit of an object is a real change, and finding -1 again
        // after the undos shows that a merged step goes back to the value before its first edit.
        edited->setCount(-1);
        other->setCount(-1);
        edited->setRatio(-1);
        for (const Push& push : merge.pushes) {
            if (push.cleanFirst)
                stack.setClean();
            const Path& path = push.otherObject ? otherPath : editedPath;
            // The cast gives both branches a common pointer type; the two command classes do not
            // convert to each other.
            BasePropertyCommand* command = push.ratio ? static_cast<BasePropertyCommand*>(new SetSampleRatio(path, push.value))
                                                      : new SetSampleCount(path, push.value);
            command->mergeable = push.mergeable;
            stack.push(command);
        }
        EXPECT_EQ(stack.count(), merge.steps);
        EXPECT_EQ(stack.text(stack.count() - 1), merge.topText);
        while (stack.canUndo())
            stack.undo();
        EXPECT_EQ(edited->count(), -1);
        EXPECT_EQ(other->count(), -1);
        EXPECT_EQ(edited->ratio(), -1);
    }
}

TEST_F(SetCommandTest, ARunBackToItsStartValueIsKeptByUndoAndDroppedByRedo)
{
    // The count starts at 0, so the edits to 5 and back to 0 merge into one step that leads from 0
    // to 0.
    for (const int value : {5, 0}) {
        auto* command = new SetSampleCount(editedPath, value);
        command->mergeable = true;
        stack.push(command);
    }
    ASSERT_EQ(stack.count(), 1);
    stack.undo();
    EXPECT_EQ(stack.count(), 1);
    EXPECT_EQ(edited->count(), 0);
    // Redo would set 0 where 0 already stands. It changes nothing, and the step is removed, as a
    // push without effect would be.
    stack.redo();
    EXPECT_EQ(stack.count(), 0);
    EXPECT_EQ(edited->count(), 0);
}

TEST_F(SetCommandTest, AnEditThatChangesNothingOrFindsNothingLeavesNoStep)
{
    // The count is already 0.
    stack.push(new SetSampleCount(editedPath, 0));
    // No object is registered at {9}.
    stack.push(new SetSampleCount(Path{9}, 4));
    // An object is found at {4}, but it is a plain node without the property this command sets.
    stack.push(new SetSampleCount(Path{4}, 4));
    EXPECT_EQ(stack.count(), 0);
    EXPECT_EQ(edited->count(), 0);
}

TEST_F(SetCommandTest, UndoAfterAnOutsideWriteOrAnEraseDropsTheStep)
{
    // The erase has to come last: after it {2, 7} leads to no object, and a further push would
    // leave no step to undo.
    const std::vector<std::function<void()>> meddle{
        [&] { edited->setCount(99); },
        [&] { root.getReplicatedChild(2)->unRegisterReplicatedChild(7); },
    };
    for (const auto& interfere : meddle) {
        stack.setRoot(&root);
        stack.push(new SetSampleCount(editedPath, 8));
        ASSERT_EQ(stack.count(), 1);
        interfere();
        // In the first case the step set 8 but undo finds 99, so it must not write the old 0 over
        // the outside value. In the second the path no longer reaches the object.
        stack.undo();
        EXPECT_EQ(stack.count(), 0);
        EXPECT_NE(edited->count(), 0) << "nothing restored";
    }
}

} // namespace
} // namespace tesmir::command::test
