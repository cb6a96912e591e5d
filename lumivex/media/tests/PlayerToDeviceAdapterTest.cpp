// The player of one device: which recorded device is it and its frames into the device's
// cameras, then over a record the library's player opens.
#include "lumivex/media/tests/PlayerForms.h"

#include "lumivex/media/Player.h"
#include "lumivex/media/PlayerToDeviceAdapter.h"

#include <optional>

namespace lumivex::test {
namespace {

namespace v1 = bapi::lumivexio::v1;

// A list holding the live device at uid 5 with cameras 1 and 2, and the adapter joined to it
// and to a player whose signals the cases emit.
class PlayerToDeviceAdapterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        device = addDevice(5);
        adapter.setPlayer(&player);
        adapter.setDevice(device);
    }

    Device* addDevice(std::uint32_t uid)
    {
        Device* added = nullptr;
        list.insert(uid, [&](Device* d) {
            d->cameras()->insert(1, [](Camera*) {});
            d->cameras()->insert(2, [](Camera*) {});
            added = d;
        });
        return added;
    }

    void open(std::vector<v1::DeviceT> recorded)
    {
        DevicePtrs devices;
        for (auto& d : recorded)
            devices.push_back(std::make_shared<v1::DeviceT>(std::move(d)));
        emit player.devicesAvailable(devices);
    }

    void replay(std::vector<std::shared_ptr<v1::CameraFrameT>> frames)
    {
        emit player.recordEntryAvailable(adapter::entryOf<PlayerRecordEntry>(std::move(frames)));
    }

    DeviceList list;
    Device* device = nullptr;
    Player player;
    PlayerToDeviceAdapter adapter;
};

// The recorded device that is this one has its serial, or, when the live device has none, its
// uid (the older id for a record without uids); only its frames reach the cameras.
TEST_F(PlayerToDeviceAdapterTest, FindsThisDeviceBySerialOrUid)
{
    struct Case {
        const char* name;
        QString serial;
        std::vector<v1::DeviceT> recorded;
        std::optional<std::uint32_t> found;
    };
    using adapter::recordedDevice;
    std::vector<Case> cases;
    cases.push_back({"the same serial", "A", {}, 1});
    cases.back().recorded.push_back(recordedDevice(2, "B"));
    cases.back().recorded.push_back(recordedDevice(1, "A"));
    cases.push_back({"another serial at the same uid", "A", {}, std::nullopt});
    cases.back().recorded.push_back(recordedDevice(5, "B"));
    cases.push_back({"no serial, the same uid", "", {}, 5});
    cases.back().recorded.push_back(recordedDevice(5, ""));
    cases.push_back({"no serial, the same older id", "", {}, 5});
    cases.back().recorded.push_back(recordedDevice(0, "", 5));
    cases.push_back({"no serial, another uid", "", {}, std::nullopt});
    cases.back().recorded.push_back(recordedDevice(6, ""));
    for (auto& c : cases) {
        device->setSerial(c.serial);
        device->cameras()->item(1)->setFrame({});
        open(std::move(c.recorded));
        EXPECT_EQ(adapter.recordHoldsDevice(), c.found.has_value()) << c.name;
        std::vector<std::shared_ptr<v1::CameraFrameT>> frames;
        for (const std::uint32_t uid : {1u, 2u, 5u, 6u})
            frames.push_back(adapter::recordedFrame(uid, 1));
        replay(frames);
        const auto shown = device->cameras()->item(1)->frame();
        if (!c.found) {
            EXPECT_EQ(shown, nullptr) << c.name;
        } else {
            ASSERT_NE(shown, nullptr) << c.name;
            const auto& mine = *std::find_if(frames.begin(), frames.end(),
                [&](const auto& f) { return f->uid->device_uid() == *c.found; });
            EXPECT_EQ(shown->buffer(), mine->data.data()) << c.name << ": its own frame, not a copy";
        }
        EXPECT_EQ(device->name(), "") << c.name << ": the device keeps its own description";
        emit player.isOpenChanged(false);
        EXPECT_FALSE(adapter.recordHoldsDevice()) << c.name;
        device->cameras()->item(1)->setFrame({});
        replay(frames);
        EXPECT_EQ(device->cameras()->item(1)->frame(), nullptr) << c.name << ": closed, nothing plays";
    }
}

// A device picked while a record is open is looked for in that record.
TEST_F(PlayerToDeviceAdapterTest, ADevicePickedLaterIsFoundInTheOpenRecord)
{
    Device* other = addDevice(6);
    open({adapter::recordedDevice(6, "")});
    EXPECT_FALSE(adapter.recordHoldsDevice());
    adapter.setDevice(other);
    EXPECT_TRUE(adapter.recordHoldsDevice());
    replay({adapter::recordedFrame(6, 2), adapter::recordedFrame(5, 2)});
    EXPECT_NE(other->cameras()->item(2)->frame(), nullptr);
    EXPECT_EQ(device->cameras()->item(2)->frame(), nullptr);
}

TEST_F(PlayerToDeviceAdapterTest, PlaysARecordOpenedByThePlayer)
{
    QTemporaryDir dir;
    const auto path = dir.filePath("take.lumivex");
    GeneratedRecord record;
    record.write(path.toStdString());
    device->setSerial(QString::fromStdString(record.serial));
    ASSERT_TRUE(player.open(path));
    ASSERT_TRUE(common::testing::waitFor([&] { return player.duration() == record.durationMs; }));
    EXPECT_TRUE(adapter.recordHoldsDevice());
    for (std::uint32_t c = 1; c <= record.cameras; ++c)
        EXPECT_NE(device->cameras()->item(c)->frame(), nullptr) << c;
    EXPECT_EQ(list.count(), 1);
    player.stop();
    EXPECT_FALSE(adapter.recordHoldsDevice());
}

} // namespace
} // namespace lumivex::test
