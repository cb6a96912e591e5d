#pragma once

#include "model/Logger.h"
#include "model/testing/TestSupport.h"

#include "replication/Logger.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tesmir::test {

// Quiets both libraries' loggers while a test feeds them broken buffers.
class QuietLoggers : public ::testing::Test {
protected:
    void SetUp() override { setLevel(spdlog::level::off); }
    void TearDown() override { setLevel(spdlog::level::info); }

    static void setLevel(spdlog::level::level_enum level)
    {
        for (const auto& logger : netrep::Logger::loggers())
            logger->set_level(level);
        for (const auto& logger : Logger::loggers())
            logger->set_level(level);
    }
};

using ObjectFactory = std::function<std::unique_ptr<netrep::model::Object>()>;

// Every truncation of `good` and every change of one of its bytes (to 0x00, 0xFF and one more)
// is refused by a fresh object, leaving it as it was, or reads into a state that writes a valid
// buffer again. A cut through trailing padding may still verify; what matters is that nothing
// faults.
inline void expectEveryCorruptionRefusedOrReadSafely(const ObjectFactory& make, const Bytes& good)
{
    const Bytes untouched = finishedBuffer(*make());
    const auto tryRead = [&](const Bytes& bytes) {
        const auto fresh = make();
        if (!readBytes(*fresh, bytes)) {
            EXPECT_EQ(finishedBuffer(*fresh), untouched) << "a refused buffer changes nothing";
            return;
        }
        EXPECT_TRUE(readBytes(*make(), finishedBuffer(*fresh)));
    };
    for (std::size_t size = 0; size < good.size(); ++size)
        tryRead(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size)));
    for (std::size_t at = 0; at < good.size(); ++at) {
        for (const std::uint8_t replacement : {std::uint8_t{0x00}, std::uint8_t{0xFF}, std::uint8_t(good[at] + 1)}) {
            Bytes changed = good;
            changed[at] = replacement;
            tryRead(changed);
        }
    }
}

} // namespace tesmir::test
