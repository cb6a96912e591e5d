/*
 * Checks the library's process-wide services: the checksum, the clock, the loggers and the version
 * object. The clock's provider and the loggers' sinks are shared state, so the tests that change
 * them also put them back before they end.
 */
#include "lumivex/Crc.h"
#include "lumivex/Logger.h"
#include "lumivex/Timestamp.h"
#include "lumivex/Version.h"

#include <QQmlEngine>

#include <spdlog/sinks/null_sink.h>

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>

namespace lumivex {
namespace {

TEST(Crc, CheckValuesOfMpeg2AndAContinuedSplit)
{
    const std::string check = "123456789";
    // This is the published check value of CRC-32/MPEG-2 for these nine digits.
    EXPECT_EQ(Crc::compute(check.data(), check.size()), 0x0376E6E7u);
    // No data gives the starting value unchanged, as this variant has no final inversion; a null
    // pointer is fine with length 0.
    EXPECT_EQ(Crc::compute(nullptr, 0), 0xFFFFFFFFu);

    std::string long_(1000, '\0');
    // The cast wraps at 256: index 36 gives 255 and index 37 gives 6.
    for (std::size_t i = 0; i < long_.size(); ++i)
        long_[i] = static_cast<char>(i * 7 + 3);
    const std::uint32_t whole = Crc::compute(long_.data(), long_.size());
    // A result passed as the third argument continues the sum. Splits 0 and 1000 leave one half
    // empty, which must change nothing.
    for (const std::size_t split : {std::size_t{0}, std::size_t{1}, std::size_t{9}, std::size_t{500}, long_.size()}) {
        const std::uint32_t first = Crc::compute(long_.data(), split);
        EXPECT_EQ(Crc::compute(long_.data() + split, long_.size() - split, first), whole) << split;
    }
}

class FixedProvider : public Timestamp::IProvider {
public:
    // A negative value shows that the time is passed on as it is, and cannot be mistaken for the 0
    // of a missing provider.
    std::int64_t now() const override { return -42; }
};

TEST(Timestamp, FollowsItsProviderAndIsZeroWithout)
{
    // Two readings of the steady clock enclose the call. They are cut to whole milliseconds, so
    // equal values are allowed.
    const auto before = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch()).count();
    const std::int64_t monotonic = Timestamp::now();
    const auto after = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch()).count();
    EXPECT_GE(monotonic, before);
    EXPECT_LE(monotonic, after);

    Timestamp::setProvider(std::make_shared<FixedProvider>());
    EXPECT_EQ(Timestamp::now(), -42);
    Timestamp::setProvider(nullptr);
    EXPECT_EQ(Timestamp::now(), 0);
    // Puts a running clock back for whatever follows; a steady clock cannot fall behind the first
    // reading.
    Timestamp::setProvider(std::make_shared<StlTimestampProvider>());
    EXPECT_GE(Timestamp::now(), monotonic);
}

TEST(Logger, NineteenNamedLoggersShareEachSink)
{
    const std::set<std::string> expected = {"lumivex.camera", "lumivex.device", "lumivex.boson.camera",
        "lumivex.boson.tcp.camera", "lumivex.boson.udp.camera", "lumivex.ueye.camera", "lumivex.zed.camera",
        "lumivex.engine", "lumivex.media.videoProvider", "lumivex.media.imageProcessor",
        "lumivex.media.imageRecorder", "lumivex.media.deviceRecorder", "lumivex.media.devicePlayer",
        "lumivex.media.recordFile", "lumivex.synchronizer", "lumivex.server.device", "lumivex.client.device",
        "lumivex.server.socket", "lumivex.utils"};
    std::set<std::string> names;
    for (const auto& logger : Logger::loggers())
        names.insert(logger->name());
    EXPECT_EQ(names, expected);
    // The set above hides duplicates, so the size shows that no name occurs twice.
    EXPECT_EQ(Logger::loggers().size(), 19u);
    EXPECT_EQ(Logger::CAMERA_CAMERA->name(), Logger::CAMERA_CAMERA_NAME);
    EXPECT_EQ(Logger::UTILS->name(), "lumivex.utils");

    // Gives one count per logger, so a single comparison covers all 19.
    const auto sinkCounts = [](const spdlog::sink_ptr& sink) {
        std::vector<long> counts;
        for (const auto& logger : Logger::loggers())
            counts.push_back(std::count(logger->sinks().begin(), logger->sinks().end(), sink));
        return counts;
    };
    const auto sink = std::make_shared<spdlog::sinks::null_sink_mt>();
    const auto stranger = std::make_shared<spdlog::sinks::null_sink_mt>();
    Logger::registerSink(sink);
    // Registering again is not ignored: each logger now holds the sink twice, and each removal
    // below takes away one.
    Logger::registerSink(sink);
    EXPECT_EQ(sinkCounts(sink), std::vector<long>(19, 2));
    // Removing a sink that was never registered must leave the others alone.
    Logger::unRegisterSink(stranger);
    EXPECT_EQ(sinkCounts(sink), std::vector<long>(19, 2));
    Logger::unRegisterSink(sink);
    EXPECT_EQ(sinkCounts(sink), std::vector<long>(19, 1));
    Logger::unRegisterSink(sink);
    EXPECT_EQ(sinkCounts(sink), std::vector<long>(19, 0));
}

TEST(Version, NumbersTagAndReadableText)
{
    const Version* version = Version::version();
    EXPECT_EQ(version->major(), 2u);
    EXPECT_EQ(version->minor(), 16u);
    EXPECT_EQ(version->patch(), 1u);
    EXPECT_EQ(version->tag(), 0x0DFC29DAu);
    EXPECT_EQ(version->readable(), QStringLiteral("2.16.1"));
    // This has the form of a QML singleton provider. The engine would delete the object it gets
    // unless it is marked as owned by C++, and this one is shared by the whole process.
    QObject* provided = Version::setVersion(nullptr, nullptr);
    EXPECT_EQ(provided, version);
    EXPECT_EQ(QQmlEngine::objectOwnership(provided), QQmlEngine::CppOwnership);
}

} // namespace
} // namespace lumivex
