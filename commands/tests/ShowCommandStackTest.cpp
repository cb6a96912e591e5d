/*
 * Covers what the command stack adds around a push: it asks the station for authority, stamps root
 * and user on the commands, reports refusals and bounds its memory. An edit pushed without
 * authority leaves both object and history alone and is announced by a signal and a log line.
 * Changing the user or setting the root empties the history, while changing the station keeps it.
 * The last test follows secret values through the same texts, in the history and in a refusal.
 */
#include "CatalogueShow.h"
#include "FamilyTestObject.h"

#include "commands/ShowCommandStack.h"
#include "commands/generated/ActionParamCommands.h"
#include "common/testing/LogCapture.h"
#include "model/Logger.h"
#include "replication/command/MacroCommand.h"

#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace tesmir::command::test {
namespace {

using LogCapture = common::testing::LogCapture<tesmir::Logger>;

// A station whose master flag the test sets.
class FakeStation : public IStation {
public:
    bool isMaster() const override { return master; }
    // Stores the flag before the signal goes out, so that a receiver which asks isMaster() gets
    // the new value. The signal is sent even if the value is the same; writing the field directly
    // sends none.
    void setMaster(bool value)
    {
        master = value;
        emit isMasterChanged(value);
    }

    bool master = true;
};

// A count edit that shows what the stack stamped on it.
class StampedCount : public SetSampleCount {
public:
    using SetSampleCount::SetSampleCount;
    // Makes an accessor of the command public for the test, as does the next method.
    netrep::obj::ObjectNode* stampedRoot() const { return rootObject(); }
    std::uint32_t stampedUser() const { return userUid(); }
};

class ShowCommandStackTest : public ::testing::Test {
protected:
    ShowCommandStackTest()
    {
        edited = root.add(2);
        stack.setRoot(&root);
    }

    // Pushes a plain count edit of the edited object.
    void pushCount(int value) { stack.push(new SetSampleCount(path, value)); }

    Sample root;
    Sample* edited = nullptr;
    const netrep::obj::Path path{2};
    // Declared after the tree, so it is destroyed before the objects its commands act on.
    ShowCommandStack stack;
};

TEST_F(ShowCommandStackTest, ANewStackHasAuthorityAndNoUser)
{
    ShowCommandStack fresh;
    EXPECT_EQ(fresh.userUid(), 0u);
    // Read through Qt's property system as well as the getter, which shows that the two agree.
    EXPECT_EQ(fresh.property("userUid").toInt(), 0);
    EXPECT_EQ(fresh.station(), nullptr);
    EXPECT_TRUE(fresh.hasAuthority());
    EXPECT_TRUE(fresh.property("hasAuthority").toBool());
    EXPECT_EQ(fresh.count(), 0);
    EXPECT_EQ(fresh.adapter().userUid(), 0u);
    EXPECT_EQ(fresh.networkStack(), &fresh.adapter());
}

// The station's master flag over time, and what a push does at each step.
TEST_F(ShowCommandStackTest, EditsApplyWithoutAStationOrWhileItIsTheMaster)
{
    struct Step {
        const char* what;
        bool attach;
        bool master;
        bool applied;
    };
    const Step steps[] = {
        {"no station", false, true, true},
        {"master", true, true, true},
        {"not master", true, false, false},
        {"master again", true, true, true},
    };
    FakeStation station;
    QSignalSpy refused(&stack, &ShowCommandStack::editRefused);
    QSignalSpy authority(&stack, &ShowCommandStack::hasAuthorityChanged);
    LogCapture log;
    int value = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Attached once, at the second step; from then on only the station's signal can tell the
        // stack about a change.
        if (step.attach && stack.station() != &station)
            stack.setStation(&station);
        station.setMaster(step.master);
        EXPECT_EQ(stack.hasAuthority(), step.applied);
        const int before = stack.count();
        const int refusals = refused.count();
        // A new number at each step, so a refused edit cannot pass for an applied one: at the
        // third step 3 is refused and the object still holds 2.
        pushCount(++value);
        EXPECT_EQ(edited->count() == value, step.applied);
        EXPECT_EQ(stack.count(), before + (step.applied ? 1 : 0));
        EXPECT_EQ(refused.count(), refusals + (step.applied ? 0 : 1));
    }
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.at(0).at(0).toString(), "Set Count 3");
    EXPECT_EQ(log.count("Refused the edit \"Set Count 3\": this station is not the master"), 1);
    // Notified on each change only: lost, then regained.
    ASSERT_EQ(authority.count(), 2);
    EXPECT_FALSE(authority.at(0).at(0).toBool());
    EXPECT_TRUE(authority.at(1).at(0).toBool());
}

TEST_F(ShowCommandStackTest, AStationThatGoesAwayLeavesTheStackWithAuthority)
{
    auto station = std::make_unique<FakeStation>();
    // Set directly, before the station is attached, so the loss of authority seen below comes from
    // setStation itself.
    station->master = false;
    QSignalSpy authority(&stack, &ShowCommandStack::hasAuthorityChanged);
    stack.setStation(station.get());
    EXPECT_FALSE(stack.hasAuthority());
    // Destroyed while still attached, without setStation(nullptr). The stack has to notice this by
    // itself, which gives the second notification after the one for the loss.
    station.reset();
    EXPECT_TRUE(stack.hasAuthority());
    EXPECT_EQ(authority.count(), 2);
    pushCount(1);
    EXPECT_EQ(edited->count(), 1);
}

TEST_F(ShowCommandStackTest, TheUserUidIsPublishedCopiedAndStamped)
{
    QSignalSpy changed(&stack, &ShowCommandStack::userUidChanged);
    pushCount(1);
    // 0 is the uid a new stack starts with, so this is no change: it returns false, sends no
    // signal and keeps the step.
    EXPECT_FALSE(stack.setUserUid(0));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(stack.count(), 1) << "the same uid keeps the history";

    EXPECT_TRUE(stack.setUserUid(7));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 7);
    EXPECT_EQ(stack.property("userUid").toInt(), 7);
    EXPECT_EQ(stack.adapter().userUid(), 7u);
    EXPECT_EQ(stack.count(), 0) << "commands stamped with another user leave";

    // A group and each of its children carry the stack's root and user.
    auto* group = new netrep::command::MacroCommand(QStringLiteral("group"));
    auto* first = new StampedCount(path, 5, group);
    // An empty path names the root itself, so this edit sets the root's count.
    auto* second = new StampedCount(netrep::obj::Path{}, 6, group);
    // One push of the group is enough: the stack passes its root and user on to the children,
    // which then apply their own edits.
    stack.push(group);
    for (const StampedCount* child : {first, second}) {
        EXPECT_EQ(child->stampedRoot(), &root);
        EXPECT_EQ(child->stampedUser(), 7u);
    }
    EXPECT_EQ(edited->count(), 5);
    EXPECT_EQ(root.count(), 6);
}

TEST_F(ShowCommandStackTest, AStationChangeKeepsTheHistoryARootChangeClearsIt)
{
    FakeStation station;
    pushCount(1);
    // The station is the master here, and it is detached again before it goes out of scope.
    stack.setStation(&station);
    stack.setStation(nullptr);
    EXPECT_EQ(stack.count(), 1);
    // The same pointer as before, and the history still goes; setStation above left it in place.
    stack.setRoot(&root);
    EXPECT_EQ(stack.count(), 0);
}

// Large values: each edit keeps the value before and after it. However many come, the history
// holds no more than its memory bound, and the steps it keeps still undo.
TEST_F(ShowCommandStackTest, LargeEditsStayWithinTheMemoryBound)
{
    constexpr std::size_t BOUND = 1 << 20;
    stack.setLimits(netrep::command::Stack::DEFAULT_STEP_LIMIT, BOUND);
    // 10,000 UTF-16 units take 20,000 bytes, so a step with an old and a new name needs about
    // 40,000, and some 26 of them fit in 1,048,576. Neighbouring numbers give different letters,
    // so no edit is without effect.
    const auto name = [](int i) { return QString(10000, QLatin1Char('a' + i % 26)); };
    for (int i = 0; i < 2000; ++i) {
        stack.push(new SetSampleName(path, name(i)));
        ASSERT_LE(stack.memoryUse(), BOUND) << i;
    }
    EXPECT_GT(stack.count(), 10);
    const int kept = stack.count();
    while (stack.canUndo())
        stack.undo();
    // The last push set name(1999), and each undo goes back one name: with 26 steps kept, the
    // object ends at name(1973).
    EXPECT_EQ(edited->name(), name(1999 - kept));

    stack.clear();
    // An image of 256 by 256 pixels at 4 bytes is 262,144 bytes, a quarter of the bound, so an old
    // and a new one fill half of it. Few steps fit, and at least one must remain.
    for (int i = 0; i < 100; ++i) {
        QImage image(256, 256, QImage::Format_ARGB32);
        image.fill(QColor(i, 0, 0));
        stack.push(new SetSampleImage(path, image));
        ASSERT_LE(stack.memoryUse(), BOUND) << i;
    }
    EXPECT_GE(stack.count(), 1);
}

// A value the parameter holds as a secret (a module's password) enters no text: neither the
// history's nor a refusal's with its log line. Other values are shown.
TEST(SecretValueTest, ASecretParameterValueEntersNoText)
{
    struct Case {
        const char* name;
        // Whether the parameter is marked as secret; the mark alone hides the value.
        bool secret;
        // Whether the value must stay out of the texts. "userPassword" is not marked and yet
        // hidden, so the name can decide it too.
        bool hidden;
    };
    const Case cases[] = {{"token", true, true}, {"userPassword", false, true}, {"speed", false, false}};
    const QString label = QStringLiteral("Set ActionParam Value");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CatalogueShow fixture;
        auto* param = dynamic_cast<ActionParam*>(fixture.object("ActionParam"));
        ASSERT_NE(param, nullptr);
        // Name and mark are set before the first edit, since the expected text depends on both.
        param->setName(QString::fromLatin1(c.name));
        param->setSecret(c.secret);
        const auto edit = [&](const char* value) {
            fixture.stack.push(new SetActionParamValue(fixture.path("ActionParam"), QString::fromLatin1(value)));
        };
        const auto textOf = [&](const char* value) { return c.hidden ? label : label + " " + value; };

        edit("hunter2");
        // Hiding concerns the text alone; the parameter still receives the real value.
        EXPECT_EQ(param->value(), "hunter2");
        EXPECT_EQ(fixture.stack.text(0), textOf("hunter2"));

        FakeStation station;
        station.master = false;
        fixture.stack.setStation(&station);
        QSignalSpy refused(&fixture.stack, &ShowCommandStack::editRefused);
        LogCapture log;
        edit("hunter3");
        ASSERT_EQ(refused.count(), 1);
        EXPECT_EQ(refused.at(0).at(0).toString(), textOf("hunter3"));
        // The refusal is logged in every case; what differs is whether the value appears in it.
        EXPECT_TRUE(log.contains("Refused the edit"));
        EXPECT_EQ(log.contains("hunter3"), !c.hidden);
    }
}

} // namespace
} // namespace tesmir::command::test
