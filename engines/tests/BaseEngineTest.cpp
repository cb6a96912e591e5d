/*
 * Pins the rules that engines inherit from their base: how a tick measures elapsed time, when the
 * start and stop handlers run, and how a show travels from a parent to its registered children.
 * Recording engines append each handler call to a shared log, and the tests compare that log line
 * by line, so order and repetition count as much as content. The log is declared before the
 * engines that write to it.
 */
#include "engines/tests/RecordingEngine.h"

#include "model/Timestamp.h"

#include "common/testing/ManualClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace tesmir {
namespace {

using testing::RecordingEngine;
using Clock = common::testing::ManualClock<Timestamp, std::uint64_t>;

// Two shows for the engines to pass around.
struct Shows {
    Show items[2];
    Show* at(int index) { return &items[index]; }
};

TEST(BaseEngine, TickReportsTheElapsedMillisecondsWithinTheRule)
{
    struct Case {
        const char* name;
        std::uint64_t start;
        std::int64_t step;
        const char* expected;
    };
    // The difference is taken on the low 32 bits, unsigned, and then capped at 500. From
    // 0xFFFFFFF0 a step of 0x20 wraps to 0x10 and still gives 32. Going back by 20 gives a huge
    // number, hence 500. A step of 2^32 + 10 loses its high part and reads as 10.
    const Case cases[] = {
        {"regular", 10'000, 33, "e update 33"},
        {"stall of 3 s", 10'000, 3000, "e update 500"},
        {"exactly the cap", 10'000, 500, "e update 500"},
        {"clock backwards", 10'000, -20, "e update 500"},
        {"low 32 bits wrap", 0xFFFF'FFF0ull, 0x20, "e update 32"},
        {"high bits only change", 0x1'0000'0000ull - 8, 0x1'0000'0000ll + 10, "e update 10"},
    };
    for (const Case& c : cases) {
        Clock clock(c.start);
        QStringList log;
        RecordingEngine engine("e", &log);
        engine.start();
        engine.update(); // at most 500 since construction
        log.clear();
        clock.advance(static_cast<std::uint64_t>(c.step));
        engine.update();
        EXPECT_EQ(log, QStringList{c.expected}) << c.name;
    }
}

TEST(BaseEngine, TickWithinTheSameMillisecondIsSkippedAndKeepsTheLastTime)
{
    Clock clock(10'000);
    QStringList log;
    RecordingEngine engine("e", &log);
    engine.update();
    EXPECT_TRUE(log.isEmpty()) << "stopped engines do not tick";
    engine.start();
    engine.update();
    // At an unchanged time this tick logs nothing and moves nothing, so the next one reports the
    // full 7 ms.
    engine.update();
    clock.advance(7);
    engine.update();
    clock.advance(5);
    engine.update();
    EXPECT_EQ(log, (QStringList{"e start", "e update 500", "e update 7", "e update 5"}));
}

TEST(BaseEngine, StartAndStopRunHandlersOnRealChangesOnly)
{
    QStringList log;
    RecordingEngine engine("e", &log);
    engine.stop();
    engine.start();
    engine.start();
    EXPECT_FALSE(engine.setRunning(true));
    engine.stop();
    engine.stop();
    EXPECT_EQ(log, (QStringList{"e start", "e stop"}));
}

TEST(BaseEngine, ShowReachesChildrenWhenRunningOrCleared)
{
    Shows shows;
    QStringList log;
    RecordingEngine parent("p", &log);
    RecordingEngine child("c", &log);
    parent.registerChildEngine(&child);
    // Children form a set: registering one twice leaves one entry, and each hand-out reaches it
    // once.
    parent.registerChildEngine(&child);
    EXPECT_EQ(parent.childEngines().size(), 1u);

    EXPECT_TRUE(parent.setShow(shows.at(0)));
    EXPECT_FALSE(parent.setShow(shows.at(0)));
    EXPECT_EQ(child.show(), nullptr) << "a stopped engine keeps a new show to itself";
    parent.start();
    EXPECT_EQ(child.show(), shows.at(0));
    EXPECT_FALSE(child.running()) << "start hands the show out but starts no child";
    parent.setShow(shows.at(1));
    EXPECT_EQ(child.show(), shows.at(1));
    parent.stop();
    EXPECT_EQ(child.show(), nullptr);
    parent.setShow(shows.at(0));
    parent.setShow(nullptr);
    // Start passes the show down before the parent's own handler runs, and stop takes it back
    // before its handler. The last two lines are the parent's alone: stopped, it keeps the new
    // show to itself, and the null finds the child already without one.
    EXPECT_EQ(log, (QStringList{"p show", "c show", "p start", "c show", "p show", "c show", "p stop", "p show", "p show"}));
}

TEST(BaseEngine, RegisteredChildGetsTheCurrentShowWhateverTheRunningState)
{
    Shows shows;
    QStringList log;
    RecordingEngine parent("p", &log);
    parent.setShow(shows.at(0));
    // Registering hands over the current show at once, even from a stopped parent, unlike setShow.
    RecordingEngine child("c", &log);
    parent.registerChildEngine(&child);
    EXPECT_EQ(child.show(), shows.at(0));
}

TEST(BaseEngine, ChildLeavesTheSetWhenDestroyedOrUnregistered)
{
    Shows shows;
    QStringList log;
    RecordingEngine parent("p", &log);
    auto destroyed = std::make_unique<RecordingEngine>("d", &log);
    RecordingEngine kept("k", &log);
    RecordingEngine dropped("x", &log);
    for (BaseEngine* child : {static_cast<BaseEngine*>(destroyed.get()), static_cast<BaseEngine*>(&kept),
             static_cast<BaseEngine*>(&dropped)})
        parent.registerChildEngine(child);
    // The child has to leave its parent's set as it dies, or the setShow and start below would
    // reach a dead pointer.
    destroyed.reset();
    parent.unRegisterChildEngine(&dropped);
    EXPECT_EQ(parent.childEngines(), (std::unordered_set<BaseEngine*>{&kept}));
    parent.setShow(shows.at(1));
    parent.start();
    EXPECT_EQ(dropped.show(), nullptr);
    EXPECT_EQ(kept.show(), shows.at(1));
}

} // namespace
} // namespace tesmir
