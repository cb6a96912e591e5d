/*
 * Checks the uuid helpers: generated ids are version 4 and distinct even when several threads draw
 * at once, a uuid survives the trip through its byte vector, and vectors of a wrong length are
 * refused with an exact message.
 */
#include "lumivexio/Uuid.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace lumivexio::test {
namespace {

TEST(Uuid, RandomVersion4FromManyThreads)
{
    constexpr int threads = 4;
    constexpr int draws = 2500;
    // Sized before the workers start, so the outer vector never reallocates under them and each
    // thread appends only to its own slot, without a lock.
    std::vector<std::vector<Uuid>> drawn(threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&drawn, t] {
            for (int i = 0; i < draws; ++i)
                drawn[t].push_back(generateUuid());
        });
    for (auto& worker : workers)
        worker.join();

    std::set<Uuid> distinct;
    for (const auto& uuids : drawn)
        for (const auto& uuid : uuids) {
            // The high nibble of byte 6 is the version, and the top two bits of byte 8 are the
            // variant, binary 10.
            EXPECT_EQ(std::to_integer<int>(uuid[6]) >> 4, 0x4);
            EXPECT_EQ(std::to_integer<int>(uuid[8]) >> 6, 0x2);
            distinct.insert(uuid);
        }
    EXPECT_EQ(distinct.size(), std::size_t(threads * draws));
}

TEST(Uuid, ConvertsToAndFromTheStoredList)
{
    const Uuid uuid = generateUuid();
    const auto bytes = uuidToVector(uuid);
    ASSERT_EQ(bytes.size(), 16u);
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_EQ(bytes[i], std::to_integer<std::uint8_t>(uuid[i]));
    EXPECT_EQ(createUuidFromVector(bytes), uuid);

    const auto zeros = uuidToVector(emptyUuid());
    EXPECT_EQ(zeros, std::vector<std::uint8_t>(16, 0));
    // Valid although it lacks the version bits checked above.
    EXPECT_TRUE(isVectorValidUuid(zeros));
    EXPECT_EQ(createUuidFromVector(zeros), emptyUuid());
}

TEST(Uuid, OnlySixteenBytesMakeAUuid)
{
    for (const std::size_t size : { 0, 15, 17 }) {
        const std::vector<std::uint8_t> bytes(size, 7);
        EXPECT_FALSE(isVectorValidUuid(bytes));
        try {
            createUuidFromVector(bytes);
            FAIL() << size;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), "uuid size " + std::to_string(size) + " is not matching 16");
        }
    }
}

} // namespace
} // namespace lumivexio::test
