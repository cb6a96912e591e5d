/*
 * Feeds damaged and mismatched FlatBuffers to the show's model classes and checks how they are
 * taken. Both tests walk the same list of rows, where each row can make a new object of one class
 * and fill it with sample values. A filled object is written to a buffer, and that buffer is cut
 * short, altered or offered to another class. Reading goes in two steps, first asking for the root
 * and then reading from it, and a null root means the buffer was refused. The fixture keeps the
 * loggers silent while this happens, because refusals come in large numbers.
 */
#include "model/show/ActionArea.h"
#include "model/layout/PasswordHasher.h"
#include "model/show/Show.h"
#include "model/show/ImuBeacon.h"
#include "model/show/Target.h"
#include "model/show/Timecode.h"
#include "model/show/Tracker.h"
#include "model/show/UwbAnchor.h"
#include "model/show/UwbTag.h"
#include "model/testing/ObjectTestSupport.h"

#include "replication/Logger.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace tesmir {
namespace {

using test::Bytes;
using test::finishedBuffer;

// One class under test. `name` is compared with a class's `IDENTIFIER` and labels failures, so it
// has to be the identifier of the class that `make` creates. `fill` casts to that same class
// without a check.
struct Table {
    const char* name;
    std::function<std::unique_ptr<netrep::model::Object>()> make;
    // Fills an object as the program would before it is saved.
    std::function<void(netrep::model::Object&)> fill;
};

// Gives every class the same factory signature. `T` needs a default constructor and must derive
// from `Object`, since the `unique_ptr<T>` is converted to a `unique_ptr<Object>` on return.
template <class T>
std::function<std::unique_ptr<netrep::model::Object>()> maker()
{
    return [] { return std::make_unique<T>(); };
}

// A class takes part in both tests by having a row here. The type given to `maker` and the type in
// the row's `static_cast` must agree: the cast is unchecked, and a mismatch would be undefined
// behaviour.
std::vector<Table> tables()
{
    return {
        {"TTRK", maker<Tracker>(),
            [](netrep::model::Object& o) {
                auto& t = static_cast<Tracker&>(o);
                t.setType(Tracker::Human);
                t.setSpeed({1, 2, 3});
                t.setValidity(0.5);
            }},
        {"TTGT", maker<Target>(),
            [](netrep::model::Object& o) {
                auto& t = static_cast<Target&>(o);
                t.setName("Ana");
                t.setColor(QColor(1, 2, 3));
                t.setUwbTagSerials({"A1", "B2"});
                t.setPredictionSamples(3);
                t.setMinPredictedSpeed(0.0);
                t.setPosition({1, 2, 3});
            }},
        {"TQAR", maker<ActionArea>(),
            [](netrep::model::Object& o) {
                auto& a = static_cast<ActionArea&>(o);
                a.setName("wings");
                a.setType(1);
                a.setVisible(false);
            }},
        {"TTMC", maker<Timecode>(), [](netrep::model::Object& o) { static_cast<Timecode&>(o).setFps(24.0); }},
        {"TIMB", maker<ImuBeacon>(),
            [](netrep::model::Object& o) {
                static_cast<ImuBeacon&>(o).setName("wrist");
                // Needs 48 bits, so a path that kept only 32 of them would lose the top two bytes.
                static_cast<ImuBeacon&>(o).setIdentifier(0xAABBCCDDEEFFu);
            }},
        {"TTAG", maker<UwbTag>(),
            [](netrep::model::Object& o) {
                auto& t = static_cast<UwbTag&>(o);
                t.setSerial("0A1B");
                t.setColor(QColor::fromHsl(20, 30, 40));
                t.setBattery(0.5);
                t.setTrackUid(2);
            }},
        {"TSHW", maker<Show>(),
            [](netrep::model::Object& o) {
                auto& s = static_cast<Show&>(o);
                s.setName("tour");
                s.setShowUid(QUuid(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
                s.setElikoXYZOffset({1, 2, 3});
                s.setLumivexShowMaskColor(QColor(1, 2, 3));
                s.setEnabled(false);
            }},
        {"TARV", maker<Area>(),
            [](netrep::model::Object& o) {
                auto& a = static_cast<Area&>(o);
                a.setArea(QRect(0, 500, 1000, 500));
                a.setViewId(3);
                a.setLeftPanelOpened(true);
            }},
        {"TUSP", maker<UserPage>(),
            [](netrep::model::Object& o) {
                auto& p = static_cast<UserPage&>(o);
                p.setName("Cues");
                p.setColor(QColor(4, 5, 6));
                p.setActionGroupUid(3);
                p.setActionUid(7);
                p.setDeviceUid(2);
                p.setCameraUid(1);
            }},
        {"TUSS", maker<UserScreen>(), [](netrep::model::Object& o) { static_cast<UserScreen&>(o).setFullScreenView(2); }},
        {"TUST", maker<UserTheme>(), [](netrep::model::Object& o) { static_cast<UserTheme&>(o).setAreaPadding(3); }},
        {"TUSR", maker<User>(),
            [](netrep::model::Object& o) {
                static_cast<User&>(o).setName("ana");
                static_cast<User&>(o).setPassword("stage");
            }},
        {"TANC", maker<UwbAnchor>(),
            [](netrep::model::Object& o) {
                static_cast<UwbAnchor&>(o).setName("A1");
                static_cast<UwbAnchor&>(o).setPosition({1, 0, 2});
            }},
    };
}

class QuietLogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Reaches the loggers that `loggers()` returns at the start of each test.
        for (const auto& logger : netrep::Logger::loggers())
            logger->set_level(spdlog::level::off);
    }
    void TearDown() override
    {
        for (const auto& logger : netrep::Logger::loggers())
            logger->set_level(spdlog::level::info);
    }

private:
    // Damaged password hashes read as clear text and are hashed again.
    test::CheapPasswordHashing _cheap;
};

// Every truncation and single-byte change is refused or read; a refused buffer leaves the fresh
// object as it was, and what was read writes a buffer that reads back.
TEST_F(QuietLogs, EveryTruncationAndSingleByteChangeIsRefusedOrReadSafely)
{
    for (const auto& table : tables()) {
        SCOPED_TRACE(table.name);
        // Two buffers serve as references: `good` from a filled object, and `untouched` from one
        // that was only constructed. Comparing with `untouched` works because new objects of a
        // class write identical bytes.
        const auto source = table.make();
        table.fill(*source);
        const Bytes good = finishedBuffer(*source);
        const Bytes untouched = finishedBuffer(*table.make());
        // The object's buffer after reading `bytes`, or nothing when they are refused.
        const auto tryRead = [&](const Bytes& bytes) -> std::optional<Bytes> {
            const auto fresh = table.make();
            // The root points into `bytes`, so the buffer has to stay alive until
            // `flatbuffersRead` is done.
            const auto* root = fresh->flatbuffersReadRoot(test::viewOf(bytes));
            if (!root) {
                // Compares whole buffers, so a change to anything the class writes shows up
                // without naming its properties. The checks in this lambda are EXPECT because
                // ASSERT returns without a value, which a lambda with a result cannot do.
                EXPECT_EQ(finishedBuffer(*fresh), untouched);
                return std::nullopt;
            }
            EXPECT_TRUE(fresh->flatbuffersRead(root, 0));
            const Bytes written = finishedBuffer(*fresh);
            // Reads into another new object, so nothing left over in `fresh` can help the second
            // read succeed.
            EXPECT_TRUE(test::readBytes(*table.make(), written));
            return written;
        };
        const auto whole = tryRead(good);
        // The undamaged buffer must be readable first. Otherwise the loops below could pass simply
        // because everything is refused, and `*whole` would have no value.
        ASSERT_TRUE(whole);
        // Only the padding after the last string may go; anything more is refused.
        for (std::size_t size = 0; size < good.size(); ++size) {
            // Keeps the first `size` bytes. The loop starts at 0, so an empty buffer is tried too,
            // and it stops one byte short of the full length.
            const auto read = tryRead(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size)));
            if (read) {
                EXPECT_EQ(*read, *whole) << size;
            }
        }
        for (std::size_t at = 0; at < good.size(); ++at) {
            // The sum is cast back to one byte and wraps: 0x41 is tried as 0x00, 0xFF and 0x42,
            // while 0xFF becomes 0x00. Where the byte already equals a replacement, the good
            // buffer is simply read once more.
            for (const std::uint8_t replacement : {std::uint8_t{0x00}, std::uint8_t{0xFF}, std::uint8_t(good[at] + 1)}) {
                Bytes changed = good;
                changed[at] = replacement;
                // The result is dropped on purpose. A changed byte may be a valid different value,
                // so there is no single expected buffer, and the checks inside `tryRead` are the
                // test.
                tryRead(changed);
            }
        }
    }
}

TEST_F(QuietLogs, AnotherClassIdentifierIsRefused)
{
    const Bytes anchor = finishedBuffer(UwbAnchor());
    for (const auto& table : tables()) {
        // `name` is a plain character pointer, and wrapping it in a string makes this compare
        // characters rather than addresses. The anchor's own row is skipped because that class
        // accepts the buffer.
        if (std::string(table.name) == UwbAnchor::IDENTIFIER)
            continue;
        SCOPED_TRACE(table.name);
        // The buffer is complete and undamaged, so what sets it apart from the row's own buffers
        // is the class it was written for.
        EXPECT_EQ(table.make()->flatbuffersReadRoot(test::viewOf(anchor)), nullptr);
    }
}

} // namespace
} // namespace tesmir
