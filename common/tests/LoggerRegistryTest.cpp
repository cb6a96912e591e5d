/*
 * Checks a registry whose loggers are static members of a class derived from it and made through
 * create(). The loggers start without sinks, and a sink registered on the class is added to each
 * of them and later taken away again. The loggers are shared by all tests here, so a test has to
 * remove the sinks it registered.
 */
#include "common/LoggerRegistry.h"

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <gtest/gtest.h>

#include <sstream>

namespace {

class TestLogger : public common::LoggerRegistry<TestLogger> {
public:
    static inline const std::string FIRST_NAME = "test.first";
    static inline const std::string SECOND_NAME = "test.second";
    // Defined after the names because create() reads them during static initialization, which
    // follows the order of definition within the class.
    static inline const LoggerPtr FIRST = create(FIRST_NAME);
    static inline const LoggerPtr SECOND = create(SECOND_NAME);
};

struct Capture {
    std::ostringstream out;
    // The sink writes to out by reference, so out is declared first and is destroyed last. A sink
    // still registered after its Capture is gone would write into a dead stream.
    std::shared_ptr<spdlog::sinks::ostream_sink_st> sink = std::make_shared<spdlog::sinks::ostream_sink_st>(out);
    Capture() { sink->set_pattern("%n %l %v"); }
};

TEST(LoggerRegistry, LoggersAreNamedSilentAndUnregistered)
{
    EXPECT_EQ(TestLogger::loggers().size(), 2u);
    EXPECT_EQ(TestLogger::FIRST->name(), "test.first");
    EXPECT_TRUE(TestLogger::FIRST->sinks().empty());
    EXPECT_EQ(TestLogger::FIRST->level(), spdlog::level::info);
    EXPECT_EQ(spdlog::get("test.first"), nullptr);
    TestLogger::SECOND->error("dropped without a sink");
}

TEST(LoggerRegistry, SinkReachesEveryLoggerUntilRemoved)
{
    Capture capture;
    TestLogger::registerSink(capture.sink);
    TestLogger::FIRST->warn("one");
    TestLogger::SECOND->info("two");
    // Below the info level the loggers start with, so it leaves no line in the capture.
    TestLogger::SECOND->debug("hidden");
    EXPECT_EQ(capture.out.str(), "test.first warning one\ntest.second info two\n");

    TestLogger::unRegisterSink(capture.sink);
    TestLogger::FIRST->error("gone");
    EXPECT_EQ(capture.out.str(), "test.first warning one\ntest.second info two\n");
    for (const auto& logger : TestLogger::loggers())
        EXPECT_TRUE(logger->sinks().empty());
}

TEST(LoggerRegistry, TwiceRegisteredSinkIsRemovedOnceAndStrangersChangeNothing)
{
    Capture kept;
    Capture twice;
    Capture stranger;
    TestLogger::registerSink(kept.sink);
    TestLogger::registerSink(twice.sink);
    TestLogger::registerSink(twice.sink);
    TestLogger::unRegisterSink(stranger.sink);
    // Removal takes one entry per call: kept, twice, twice becomes kept, twice. The stranger
    // removed before it matched nothing.
    TestLogger::unRegisterSink(twice.sink);
    for (const auto& logger : TestLogger::loggers()) {
        ASSERT_EQ(logger->sinks().size(), 2u);
        EXPECT_EQ(logger->sinks()[0], kept.sink);
        EXPECT_EQ(logger->sinks()[1], twice.sink);
    }
    TestLogger::unRegisterSink(twice.sink);
    TestLogger::unRegisterSink(kept.sink);
}

} // namespace
