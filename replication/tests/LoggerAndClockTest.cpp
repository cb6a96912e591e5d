/*
 * Checks that the library's loggers all deliver to one capture and that the clock returns whatever
 * its current provider gives. Both are static state that outlives a test.
 */
#include "replication/Logger.h"
#include "replication/Timestamp.h"

#include "TestObjects.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace {

using netrep::Logger;
using netrep::Timestamp;

TEST(LoggerAndClock, TwelveNamedLoggersShareSinks)
{
    const std::set<std::string> expected{"net.rep.obj.object", "net.rep.obj.list", "net.rep.obj.reference",
        "net.rep.obj.manager", "net.rep.obj.path", "net.rep.obj.memento", "net.rep.command", "net.rep.model.object",
        "net.rep.model.list", "net.rep.model.reference", "net.rep.utils", "net.rep.serialization.json"};
    std::set<std::string> names;
    for (const auto& logger : Logger::LOGGERS)
        names.insert(logger->name());
    EXPECT_EQ(names, expected);
    // No capture exists yet, so this line must also be missing from the text compared below.
    Logger::OBJECT_MANAGER->error("dropped without a sink");

    netrep::test::LogCapture capture;
    Logger::OBJECT_MANAGER->warn("a warning");
    Logger::MODEL_OBJECT->error("an error");
    Logger::UTILS->info("an info");
    // This line must not reach the text, whose lowest level here is info.
    Logger::JSON->debug("a debug line");
    EXPECT_EQ(capture.text(), "warning a warning\nerror an error\ninfo an info\n");
}

TEST(LoggerAndClock, ClockFollowsItsProvider)
{
    struct Fixed : Timestamp::IProvider {
        std::int64_t now() const override { return 42; }
    };
    const auto before = Timestamp::now();
    EXPECT_GT(before, 1'600'000'000'000);
    Timestamp::setProvider(std::make_shared<Fixed>());
    EXPECT_EQ(Timestamp::now(), 42);
    Timestamp::setProvider(nullptr);
    EXPECT_EQ(Timestamp::now(), 0);
    // The provider is shared by the whole process, so the real one is put back before elapsed time
    // is measured against the first reading.
    Timestamp::setProvider(std::make_shared<Timestamp::StlTimestampProvider>());
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GE(Timestamp::now() - before, 20);
}

} // namespace
