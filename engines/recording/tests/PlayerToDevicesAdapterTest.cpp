#include "engines/recording/BapiCameraFrameTWrapper.h"
#include "engines/recording/PlayerToDevicesAdapter.h"

#include "lumivex/Camera.h"
#include "lumivex/CameraList.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <map>

namespace tvex {
namespace {

namespace v1 = bapi::lumivexio::v1;

std::vector<QString>& warnings()
{
    static std::vector<QString> texts;
    return texts;
}

// Collects the Qt warnings of one test.
class WarningCapture {
public:
    WarningCapture()
    {
        warnings().clear();
        _previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg)
                warnings().push_back(text);
        });
    }
    ~WarningCapture() { qInstallMessageHandler(_previous); }

private:
    QtMessageHandler _previous = nullptr;
};

v1::DeviceT recordedDevice(std::uint32_t uid, const std::string& serial, std::uint8_t deprecatedId = 0)
{
    v1::DeviceT device;
    device.uid = uid;
    device.id_deprecated = deprecatedId;
    device.serial = serial;
    device.name = "rec" + std::to_string(uid);
    device.cameras.push_back(std::make_unique<v1::CameraT>());
    device.cameras.back()->uid = 1;
    return device;
}

std::shared_ptr<v1::CameraFrameT> recordedFrame(std::uint32_t deviceUid, std::uint32_t cameraUid, std::size_t bytes = 100)
{
    auto frame = std::make_shared<v1::CameraFrameT>();
    frame->data.assign(bytes, 7);
    frame->configuration = std::make_unique<v1::CameraFrameConfigurationT>();
    frame->configuration->resolution = std::make_unique<v1::ImageResolution>(10u, 10u);
    frame->uid = std::make_unique<v1::FrameUid>(1u, cameraUid, deviceUid);
    return frame;
}

PlayerRecordEntryPtr entryOf(std::vector<std::shared_ptr<v1::CameraFrameT>> frames)
{
    auto entry = std::make_shared<PlayerRecordEntry>();
    entry->cameraFrames = std::move(frames);
    return entry;
}

using Mapping = std::map<std::uint32_t, std::uint32_t>;

Mapping mappingOf(const PlayerToDevicesAdapter& adapter)
{
    const auto pairs = adapter.getLoadedToListUid();
    return {pairs.begin(), pairs.end()};
}

std::vector<std::uint32_t> uidsOf(const lumivex::DeviceList& list)
{
    std::vector<std::uint32_t> uids;
    for (const auto& row : list.rows())
        uids.push_back(row.uid);
    return uids;
}

// A list holding live devices of serial "A" (uid 5) and "B" (uid 7) and one without serial.
class PlayerToDevicesAdapterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        list.insert(5, [](lumivex::Device* d) { d->setSerial("A"); });
        list.insert(7, [](lumivex::Device* d) { d->setSerial("B"); });
        list.insert(9, [](lumivex::Device*) {});
        adapter.setDevices(&list);
    }

    void load(std::initializer_list<v1::DeviceT*> recorded)
    {
        DevicePtrs devices;
        for (auto* d : recorded)
            devices.push_back(std::make_shared<v1::DeviceT>(std::move(*d)));
        adapter.onDevicesAvailable(devices);
    }

    lumivex::DeviceList list;
    PlayerToDevicesAdapter adapter;
};

TEST_F(PlayerToDevicesAdapterTest, RecordedDevicesUpdateBySerialOrAreAppendedAndErased)
{
    struct Case {
        const char* name;
        bool allowInsert;
        bool allowErase;
        Mapping mapped;
        std::vector<std::uint32_t> uidsOpen;
        std::vector<std::uint32_t> uidsClosed;
    };
    // Recorded: 1 "A", 2 "B", 3 "C", uid 0 with old id 4 "D", 6 with no serial (which matches
    // nothing, not even the live device without serial); appended ones take the free uids.
    const std::vector<Case> cases{
        {"InsertErase", true, true, {{1, 5}, {2, 7}, {3, 1}, {4, 2}, {6, 3}}, {1, 2, 3, 5, 7, 9}, {5, 7, 9}},
        {"NoInsert", false, true, {{1, 5}, {2, 7}}, {5, 7, 9}, {5, 7, 9}},
        {"NoErase", true, false, {{1, 5}, {2, 7}, {3, 1}, {4, 2}, {6, 3}}, {1, 2, 3, 5, 7, 9}, {1, 2, 3, 5, 7, 9}},
    };
    for (const auto& c : cases) {
        lumivex::DeviceList fresh;
        for (const auto& row : list.rows())
            fresh.insert(row.uid, [&](lumivex::Device* d) { d->setSerial(row.item->serial()); });
        PlayerToDevicesAdapter a;
        a.setDevices(&fresh);
        a.setAllowInsert(c.allowInsert);
        a.setAllowErase(c.allowErase);
        auto d1 = recordedDevice(1, "A"), d2 = recordedDevice(2, "B"), d3 = recordedDevice(3, "C"),
             d4 = recordedDevice(0, "D", 4), d6 = recordedDevice(6, "");
        DevicePtrs devices;
        for (auto* d : {&d1, &d2, &d3, &d4, &d6})
            devices.push_back(std::make_shared<v1::DeviceT>(std::move(*d)));
        a.onDevicesAvailable(devices);
        EXPECT_EQ(mappingOf(a), c.mapped) << c.name;
        EXPECT_EQ(uidsOf(fresh), c.uidsOpen) << c.name;
        EXPECT_EQ(fresh.item(5)->name(), "rec1") << c.name;
        EXPECT_EQ(fresh.item(5)->cameras()->count(), 1) << c.name;

        a.onPlayerClosed();
        EXPECT_EQ(uidsOf(fresh), c.uidsClosed) << c.name;
        EXPECT_EQ(a.getLoadedToListUid().empty(), c.allowErase) << c.name;
    }
}

TEST_F(PlayerToDevicesAdapterTest, FramesReachTheirCameraWithoutCopy)
{
    auto recorded = recordedDevice(1, "A");
    load({&recorded});
    list.item(5)->setInPlayback(true);
    std::vector<lumivex::net::SharedDeviceFrame> deviceFrames;
    QObject::connect(list.item(5), &lumivex::IDevice::deviceFrameReceived,
        [&](const lumivex::net::SharedDeviceFrame& f) { deviceFrames.push_back(f); });
    const auto frame = recordedFrame(1, 1);
    adapter.onRecordEntryAvailable(entryOf({frame}));
    auto* camera = list.item(5)->cameras()->item(1);
    ASSERT_NE(camera->frame(), nullptr);
    EXPECT_EQ(camera->frame()->buffer(), frame->data.data());
    EXPECT_EQ(camera->frame()->length(), 100u);
    // The device in playback hears the recorded device frame first.
    ASSERT_FALSE(deviceFrames.empty());
    EXPECT_EQ(deviceFrames[0]->id(), 1u);
    EXPECT_EQ(deviceFrames[0]->getPtr(1), camera->frame().get());
}

TEST_F(PlayerToDevicesAdapterTest, FramesOfUnmappedDevicesAreDroppedWithOneWarningEach)
{
    WarningCapture capture;
    auto recorded = recordedDevice(1, "A");
    load({&recorded});
    // Device 2 maps to nothing; device 1 mapped once to a uid the list no longer holds.
    adapter.onRecordEntryAvailable(entryOf({recordedFrame(2, 1), recordedFrame(2, 1)}));
    list.eraseImpl(5);
    adapter.onRecordEntryAvailable(entryOf({recordedFrame(1, 1), recordedFrame(1, 1)}));
    EXPECT_EQ(warnings().size(), 2u);
    for (const auto& row : list.rows())
        for (const auto& camera : row.item->cameras()->rows())
            EXPECT_EQ(camera.item->frame(), nullptr);
}

TEST_F(PlayerToDevicesAdapterTest, BandwidthIsPublishedOnceASecond)
{
    auto recorded = recordedDevice(1, "A");
    load({&recorded});
    for (int i = 0; i < 10; ++i)
        adapter.onRecordEntryAvailable(entryOf({recordedFrame(1, 1, 100)}));
    auto* camera = list.item(5)->cameras()->item(1);
    adapter.publishBandwidths();
    EXPECT_EQ(camera->bandwidth(), 1000u);
    EXPECT_EQ(camera->fps(), 10.f);
    EXPECT_EQ(camera->measuredFps(), 10.f);
    adapter.publishBandwidths();
    EXPECT_EQ(camera->bandwidth(), 1000u);
    EXPECT_EQ(camera->measuredFps(), 10.f);
}

TEST(BapiCameraFrameTWrapperTest, LengthFollowsTheDataType)
{
    struct Case {
        v1::DataType type;
        std::uint32_t length;
    };
    const std::vector<Case> cases{
        {v1::DataType::Unknown, 3}, {v1::DataType::UInt8, 3}, {v1::DataType::UInt16, 10}, {v1::DataType::Float32, 28}};
    for (const auto& c : cases) {
        auto frame = recordedFrame(1, 1, 3);
        frame->data2.assign(5, 1);
        frame->data4.assign(7, 1);
        frame->configuration->data_type = c.type;
        const BapiCameraFrameTWrapper wrapper(frame);
        EXPECT_EQ(wrapper.length(), c.length) << int(c.type);
    }
}

TEST(BapiCameraFrameTWrapperTest, RefusesWhatItCannotPresent)
{
    const auto noConfiguration = recordedFrame(1, 1);
    noConfiguration->configuration.reset();
    const auto noUid = recordedFrame(1, 1);
    noUid->uid.reset();
    const std::vector<std::pair<std::shared_ptr<v1::CameraFrameT>, std::string>> cases{
        {nullptr, "please provide a non nullptr frame to create BapiCameraFrameTWrapper"},
        {noConfiguration, "Frame doesn't have valid configuration"},
        {noUid, "Frame doesn't have valid uid"},
    };
    for (const auto& [frame, text] : cases) {
        try {
            BapiCameraFrameTWrapper wrapper(frame);
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), text);
        }
    }
    BapiCameraFrameTWrapper wrapper(recordedFrame(1, 1));
    EXPECT_THROW(wrapper.setLength(4), std::runtime_error);
    EXPECT_EQ(wrapper.length(), 100u);
}

TEST(BapiCameraFrameTWrapperTest, TranslationKeepsTheOlderSignConvention)
{
    for (const bool deprecated : {false, true}) {
        auto frame = recordedFrame(1, 1);
        frame->extrinsic_parameters = std::make_unique<v1::CameraExtrinsicParametersT>();
        frame->extrinsic_parameters->translation = std::make_unique<v1::Vector3>(1.0, 2.0, 3.0);
        if (deprecated)
            frame->extrinsic_parameters->translation_deprecated = std::make_unique<v1::Vector3>(4.0, 5.0, 6.0);
        const BapiCameraFrameTWrapper wrapper(frame);
        EXPECT_TRUE(wrapper.hasExtrinsic);
        const std::array<double, 3> expected = deprecated ? std::array<double, 3>{4, 5, 6} : std::array<double, 3>{-1, -2, 3};
        EXPECT_EQ(wrapper.extrinsicPosition, expected);
    }
}

} // namespace
} // namespace tvex
