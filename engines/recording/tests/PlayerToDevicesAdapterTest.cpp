/*
 * Feeds ten recorded frames to the adapter and checks the bandwidth and frame rate it publishes on
 * the show's camera.
 */
#include "engines/recording/PlayerToDevicesAdapter.h"
#include "lumivex/media/tests/PlayerForms.h"

namespace tvex {
namespace {

using lumivex::test::adapter::entryOf;
using lumivex::test::adapter::recordedDevice;
using lumivex::test::adapter::recordedFrame;

// The rest of the adapter's behaviour is the camera library's adapter's: see PlayerFormsTest.
TEST(PlayerToDevicesAdapterTest, BandwidthIsPublishedOnceASecond)
{
    lumivex::DeviceList list;
    // The recorded device has uid 1 and this one uid 5; the shared serial "A" links them.
    list.insert(5, [](lumivex::Device* d) { d->setSerial("A"); });
    PlayerToDevicesAdapter adapter;
    adapter.setDevices(&list);
    adapter.onDevicesAvailable({std::make_shared<bapi::lumivexio::v1::DeviceT>(recordedDevice(1, "A"))});
    for (int i = 0; i < 10; ++i)
        adapter.onRecordEntryAvailable(entryOf<PlayerRecordEntry>({recordedFrame(1, 1, 100)}));
    auto* camera = list.item(5)->cameras()->item(1);
    adapter.publishBandwidths();
    // Ten frames of 100 bytes make 1000.
    EXPECT_EQ(camera->bandwidth(), 1000u);
    EXPECT_EQ(camera->fps(), 10.f);
    EXPECT_EQ(camera->measuredFps(), 10.f);
    // No frame came since the first call, yet the figures must stay rather than fall to zero.
    adapter.publishBandwidths();
    EXPECT_EQ(camera->bandwidth(), 1000u);
    EXPECT_EQ(camera->measuredFps(), 10.f);
}

} // namespace
} // namespace tvex
