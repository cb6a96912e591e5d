/*
 * Checks how a device is written to FlatBuffers and read back, alone and together with its cameras
 * and stereo matrices. Helpers turn a device into bytes and bytes into a device; most tests send
 * one device through them, while others build tables by hand to get absent fields or values a
 * device wouldn't write. Streaming narrows what is written and, separately, what is read. A
 * hierarchy read replaces the camera and matrix lists instead of merging into them. The last test
 * pins the uid range of the camera list itself.
 */
#include "lumivex/Device.h"
#include "lumivex/tests/TestSupport.h"

#include "common/testing/WaitFor.h"

#include <QJSValue>
#include <QPointer>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace lumivex {
namespace {

using test::hierarchyBuffer;

using test::Bytes;
using test::finishedBuffer;
using test::hasField;

// Root fields of "TDEV", as vtable offsets.
enum Field : flatbuffers::voffset_t {
    // A vtable opens with two 16-bit sizes, so the first field is at offset 4 and each next one 2
    // further on: HARDWARE, the tenth, is at 4 + 9 * 2 = 22. The values must follow the order of
    // the schema's fields.
    STATUS = 4,
    CAPTURE = 6,
    DESCRIPTION = 8,
    USER_DATA = 10,
    NETWORK_STATUS = 12,
    NETWORK = 14,
    CONFIGURATION = 16,
    FRAME_SYNCHRONIZATION = 18,
    ENABLE_VORN = 20,
    HARDWARE = 22,
};

// Writes just the chosen groups, with the streaming flag on request. The bytes are copied out
// because the buffer belongs to the local builder and goes away with it.
Bytes streamedBuffer(const Device& device, netrep::Flags groups, bool streaming)
{
    flatbuffers::FlatBufferBuilder builder;
    const auto table = device.flatbuffersWrite(builder, groups, streaming ? IDevice::STREAMING : 0);
    builder.Finish(flatbuffers::Offset<void>(table), IDevice::IDENTIFIER);
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

// False when no root table is found in the bytes as well as when the read itself refuses.
bool readBytes(Device& device, const Bytes& bytes, netrep::Flags flags = 0)
{
    const auto* root = device.flatbuffersReadRoot(test::viewOf(bytes));
    return root && device.flatbuffersRead(root, flags);
}

// Each value differs from the one a new device has, so a field lost on the way shows up as its
// default. Cameras and stereo matrices are left to the tests that need them.
void fill(Device& device)
{
    device.setEnableVorn(false);
    device.setTemperatureAvailable(true);
    device.setTemperature(41.5);
    device.setInPlayback(true);
    device.setCapture(true);
    device.setName("rig");
    device.setSerial("S-1");
    device.setDeviceModel(3);
    device.setVersion("2.0.0");
    device.setUserName("stage left");
    device.setConnected(true);
    device.setConnectRequested(true);
    device.setTimeout(true);
    device.setAddress("10.1.2.3");
    device.setPort(9300);
    device.setPosition({1, 2, 3});
    device.setRotation({10, 20, 30});
    device.setFlipped(true);
    device.setFrameSynchronized(true);
    device.setHardwareIRDimmer(55);
    device.setDiscovered(true);
}

// Writes each group alone, once plain and once streamed, and looks at which root fields are
// present. A sub-table that turns up under another group's bit fails just like a missing one.
TEST(DeviceTable, EachGroupWritesItsSubTableAndStreamingLeavesOutWhatEachSideOwns)
{
    struct Case {
        std::uint8_t group;
        Field field;
        bool streamed;
    };
    // Groups and fields are not in the same order: group 4 is at offset 14 and group 5 at 12,
    // group 6 at 18 and group 7 at 16. Hence the explicit pairs.
    const Case cases[] = {{0, STATUS, true}, {1, CAPTURE, true}, {2, DESCRIPTION, true}, {3, USER_DATA, true},
        {4, NETWORK, false}, {5, NETWORK_STATUS, false}, {6, FRAME_SYNCHRONIZATION, true}, {7, CONFIGURATION, false},
        {8, HARDWARE, true}};
    const Field all[] = {STATUS, CAPTURE, DESCRIPTION, USER_DATA, NETWORK_STATUS, NETWORK, CONFIGURATION,
        FRAME_SYNCHRONIZATION, HARDWARE};
    Device device;
    for (const Case& c : cases) {
        for (const bool streaming : {false, true}) {
            SCOPED_TRACE(testing::Message() << "group " << int(c.group) << " streaming " << streaming);
            const Bytes bytes = streamedBuffer(device, netrep::Flags(1) << c.group, streaming);
            for (const Field field : all)
                EXPECT_EQ(hasField(bytes, field), field == c.field && (c.streamed || !streaming)) << field;
            // This flag sits in the root table and belongs to no group, so it is written whichever
            // group is asked for.
            EXPECT_TRUE(hasField(bytes, ENABLE_VORN));
        }
    }
    device.setEnableVorn(false);
    const Bytes empty = streamedBuffer(device, 0, false);
    // A vtable without fields is just its two 16-bit sizes, 4 bytes. The size is stored
    // little-endian, so the first byte holds all of it.
    EXPECT_EQ(test::rootTable(empty)->GetVTable()[0], 4) << "no field at all";
}

TEST(DeviceTable, AFullTableReadsBackAndAStreamedReadKeepsWhatThisSideOwns)
{
    Device source;
    fill(source);
    const Bytes bytes = finishedBuffer(source);

    Device copy;
    ASSERT_TRUE(readBytes(copy, bytes));
    // Comparing the rewritten bytes covers all written fields at once, including ones added later.
    EXPECT_EQ(finishedBuffer(copy), bytes);

    Device streamed;
    // The buffer is the full one written above; only the reading flag differs, so whatever is left
    // out is left out by the reader.
    ASSERT_TRUE(readBytes(streamed, bytes, IDevice::STREAMING));
    EXPECT_EQ(streamed.name(), "rig");
    EXPECT_EQ(streamed.userName(), "stage left");
    EXPECT_TRUE(streamed.capture());
    EXPECT_EQ(streamed.temperature(), 41.5);
    EXPECT_EQ(streamed.deviceModel(), 3);
    Device fresh;
    // The buffer holds other values for these, yet they stay as in a new device. Leaving out on
    // reading goes further than on writing: the synchronization and hardware groups go out in a
    // streamed write, but a streamed read doesn't take them.
    for (const char* untouched : {"address", "port", "isConnected", "connectRequested", "timeout", "connectedOnce",
             "inPlayback", "position", "rotation", "flipped", "frameSynchronized", "hardwareIRDimmer", "enableVorn",
             "discovered"})
        EXPECT_EQ(streamed.property(untouched), fresh.property(untouched)) << untouched;
}

TEST(DeviceTable, DefaultsRoundTripWithoutAnyChange)
{
    Device source;
    const Bytes bytes = finishedBuffer(source);
    flatbuffers::Verifier verifier(bytes.data(), bytes.size());
    ASSERT_TRUE(fbs::VerifyDeviceBuffer(verifier));
    const fbs::Device* table = fbs::GetDevice(bytes.data());
    // An empty name is written as a string of length zero, not left out, which lets a reader tell
    // a cleared name from one that was not sent.
    ASSERT_TRUE(table->description() && table->description()->name() && table->description()->name()->size() == 0);
    EXPECT_EQ(table->network()->port(), 9124);
    EXPECT_EQ(table->hardware()->ir_dimmer(), 100);
    EXPECT_EQ(table->description()->model(), fbs::DeviceModel::Virtual);

    Device copy;
    ASSERT_TRUE(readBytes(copy, bytes));
    // Reading values equal to those held marks nothing, so a default table causes no further
    // replication.
    EXPECT_EQ(copy.replicatedAttributesChanged(), 0u);
    EXPECT_EQ(copy.deviceModel(), 1);
}

// The two zeros compare equal, so a setter keeps the zero a field held: a device read from a
// buffer holding a negative zero writes what a fresh one read from it writes, whatever it held.
TEST(DeviceTable, ANegativeZeroReadsAsZeroWhateverTheDeviceHeld)
{
    Device source;
    source.setPosition({1, -0.0f, 3});
    const Bytes bytes = finishedBuffer(source);
    std::vector<Bytes> written;
    // The first y held equals the negative zero in the buffer, so the setter sees no change there;
    // the second differs and is replaced. Both must end at positive zero.
    for (const QVector3D held : {QVector3D(1, 0, 3), QVector3D(1, 2, 3)}) {
        Device read;
        read.setPosition(held);
        ASSERT_TRUE(readBytes(read, bytes));
        // The sign bit has to be tested, as an equality check can't tell the two zeros apart.
        EXPECT_FALSE(std::signbit(read.position().y())) << held.y();
        written.push_back(finishedBuffer(read));
    }
    EXPECT_EQ(written[0], written[1]);
}

// A temperature read as a negative zero: a device that held +0.0 and one that held 2.0 write it alike.
TEST(DeviceTable, ANegativeZeroTemperatureReadsAlikeWhateverTheDeviceHeld)
{
    // The temperature is read only where the table says it is available.
    test::expectNegativeZeroReadAlike(test::FieldRow<Device, double>{"temperature", [](Device& d, const double& v) {
        d.setTemperatureAvailable(true);
        d.setTemperature(v);
    }});
}

// Each text of a device cleared reads cleared into a device that held one.
TEST(DeviceTable, AClearedTextReadsClearedWhateverTheDeviceHeld)
{
    using test::fieldRow;
    for (const auto& row : {fieldRow<Device, QString>("name", &IDevice::setName),
             fieldRow<Device, QString>("serial", &IDevice::setSerial),
             fieldRow<Device, QString>("version", &IDevice::setVersion),
             fieldRow<Device, QString>("userName", &IDevice::setUserName),
             fieldRow<Device, QString>("address", &IDevice::setAddress)})
        test::expectClearedTextReadAlike(row);
}

// How the show came by a device, and whether it was ever connected, outlive a save; a table of an
// earlier version counts its device as announced, and as connected once when it shows it connected.
// Streamed, neither goes out: they are the show's own record.
TEST(DeviceTable, OriginAndFirstConnectionAreKeptAndOlderTablesReadSafely)
{
    // Looks for the field in the vtable rather than at its value, since an absent field reads as
    // its default. The description is dereferenced unchecked, so the buffer must contain that
    // group.
    const auto discoveredWritten = [](const Bytes& bytes) {
        const auto* description = test::rootTable(bytes)->GetPointer<const flatbuffers::Table*>(DESCRIPTION);
        return description->GetOptionalFieldOffset(fbs::DeviceDescription::VT_DISCOVERED) != 0;
    };
    Device byHand;
    byHand.setConnected(true);
    // Disconnecting again leaves connectedOnce set, which is what the test needs: not connected
    // now, but connected before.
    byHand.setConnected(false);
    EXPECT_TRUE(byHand.connectedOnce());
    Device read;
    // Starts from the opposite value, so the false checked below must come from the buffer.
    read.setDiscovered(true);
    ASSERT_TRUE(readBytes(read, finishedBuffer(byHand)));
    EXPECT_FALSE(read.discovered());
    EXPECT_TRUE(read.connectedOnce());

    Device announced;
    announced.setDiscovered(true);
    const Bytes bytes = finishedBuffer(announced);
    // Only false is written. True is left out and absence reads as true, which is how a table
    // without the field counts as announced.
    EXPECT_FALSE(discoveredWritten(bytes)) << "written as an earlier version wrote it";
    ASSERT_TRUE(readBytes(read, bytes));
    EXPECT_TRUE(read.discovered());
    // The same device held true from the previous read, so the buffer is able to take it back to
    // false.
    EXPECT_FALSE(read.connectedOnce());

    flatbuffers::FlatBufferBuilder builder;
    const auto status = fbs::CreateDeviceNetworkStatus(builder, true);
    // The zeros skip status, capture, description and user data. Just the network status is
    // present, with connected set and nothing about an earlier connection.
    builder.Finish(fbs::CreateDevice(builder, 0, 0, 0, 0, status), IDevice::IDENTIFIER);
    Device older;
    ASSERT_TRUE(readBytes(older, {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()}));
    EXPECT_TRUE(older.connectedOnce());

    // A device that isn't announced is the case where the field is written, so its absence from
    // the streamed buffer on the next line is due to streaming.
    EXPECT_TRUE(discoveredWritten(finishedBuffer(byHand)));
    EXPECT_FALSE(discoveredWritten(streamedBuffer(byHand, netrep::ALL_ATTRIBUTES, true)));
}

TEST(DeviceTable, ModelsMapBothWays)
{
    // Models 0 and 1 and the unknown 9 all go out as Virtual. Virtual reads back as 1, so a device
    // with model 0 comes back with model 1.
    const std::pair<int, fbs::DeviceModel> written[] = {{0, fbs::DeviceModel::Virtual}, {1, fbs::DeviceModel::Virtual},
        {2, fbs::DeviceModel::Rpi}, {3, fbs::DeviceModel::LattePanda}, {9, fbs::DeviceModel::Virtual}};
    for (const auto& [model, expected] : written) {
        Device device;
        device.setDeviceModel(model);
        EXPECT_EQ(fbs::GetDevice(finishedBuffer(device).data())->description()->model(), expected) << model;
    }
    // Raw values read one higher, so 2 gives 3, while values past the known ones give 0. The -1
    // stands for a table whose model isn't set, which reads as 1.
    const std::pair<int, int> read[] = {{-1, 1}, {0, 1}, {1, 2}, {2, 3}, {3, 0}, {255, 0}};
    for (const auto& [raw, expected] : read) {
        flatbuffers::FlatBufferBuilder builder;
        flatbuffers::Offset<fbs::DeviceDescription> description;
        if (raw >= 0)
            description = fbs::CreateDeviceDescription(builder, 0, 0, static_cast<fbs::DeviceModel>(raw));
        else
            description = fbs::CreateDeviceDescription(builder);
        builder.Finish(fbs::CreateDevice(builder, 0, 0, description), IDevice::IDENTIFIER);
        Device device;
        // Begins at 2, so the results 0, 1 and 3 must have been read from the table.
        device.setDeviceModel(2);
        ASSERT_TRUE(readBytes(device, {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()}));
        EXPECT_EQ(device.deviceModel(), expected) << raw;
    }
}

TEST(DeviceTable, AbsentFieldsOfPresentSubTables)
{
    flatbuffers::FlatBufferBuilder builder;
    fbs::DeviceStatusBuilder status(builder);
    // A temperature without the availability flag: the absent flag reads as false, and the 30 is
    // then ignored in favour of the 41.5 held.
    status.add_temperature(30);
    const auto statusTable = status.Finish();
    // Nothing in the network table is set. The missing port reads as 0 and overwrites 9300, while
    // the missing address leaves the text held.
    const auto network = fbs::CreateDeviceNetwork(builder);
    // The null position and rotation are left out of the table, so the device keeps its own.
    const auto configuration = fbs::CreateDeviceConfiguration(builder, nullptr, nullptr, true);
    // Started after the three sub-tables are finished, because FlatBuffers can't build one table
    // inside another.
    fbs::DeviceBuilder root(builder);
    root.add_status(statusTable);
    root.add_network(network);
    root.add_configuration(configuration);
    builder.Finish(root.Finish(), IDevice::IDENTIFIER);

    Device device;
    fill(device);
    device.setTemperatureAvailable(true);
    ASSERT_TRUE(readBytes(device, {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()}));
    EXPECT_FALSE(device.temperatureAvailable());
    EXPECT_EQ(device.temperature(), 41.5) << "not available: not read";
    EXPECT_EQ(device.port(), 0);
    EXPECT_EQ(device.address(), "10.1.2.3");
    EXPECT_EQ(device.position(), QVector3D(1, 2, 3));
    EXPECT_FALSE(device.enableVorn());
    EXPECT_EQ(device.name(), "rig") << "no description: unchanged";
    EXPECT_FALSE(device.flatbuffersRead(nullptr, 0));
}

// The verified table points into the bytes, so they have to stay alive until the read returns.
bool readHierarchy(Device& device, const Bytes& bytes)
{
    return device.flatbuffersReadDeviceHierarchy(device.verifiedDeviceHierarchy(bytes.data(), bytes.size()), 0);
}

// Uids in row order, so comparing the result also checks the order of the list.
std::vector<std::uint32_t> cameraUids(const Device& device)
{
    std::vector<std::uint32_t> uids;
    for (const auto& row : device.cameras()->rows())
        uids.push_back(row.uid);
    return uids;
}

TEST(DeviceHierarchy, ReplacesCamerasAndPairsAndCopiesAllButTheStatus)
{
    Device source;
    fill(source);
    source.cameras()->insert(1, [](Camera* camera) { camera->setName("one"); });
    source.cameras()->insert(3, [](Camera* camera) { camera->setName("three"); });
    source.fundamentalStereoMatrices()->append([](FundamentalStereoMatrix* m) { m->setLeftId(1), m->setRightId(3); });

    Device target;
    // Uid 1 exists on both sides and 5 only here, and there are two matrices against the source's
    // one, so a merge would give a different result from a replacement.
    target.cameras()->insert(1);
    target.cameras()->insert(5);
    target.fundamentalStereoMatrices()->append();
    target.fundamentalStereoMatrices()->append();
    // A QPointer turns null when its object is destroyed, which lets the test watch the old camera
    // go.
    const QPointer<Camera> before = target.cameras()->item(1);
    ASSERT_TRUE(readHierarchy(target, hierarchyBuffer(source)));

    EXPECT_EQ(cameraUids(target), (std::vector<std::uint32_t>{1, 3}));
    EXPECT_NE(target.cameras()->item(1), before.data()) << "a new camera at the same uid";
    // The replaced camera may be deleted through the event loop, so queued work has to run before
    // its end can be checked.
    common::testing::runQueued();
    EXPECT_TRUE(before.isNull()) << "the old one is gone";
    EXPECT_EQ(target.cameras()->item(3)->name(), "three");
    ASSERT_EQ(target.fundamentalStereoMatrices()->count(), 1);
    // The pair is found by its left and right ids, and sits at uid 1 although the target held two
    // matrices before.
    EXPECT_EQ(target.getFundamentalStereoMatrix(1, 3), target.fundamentalStereoMatrices()->item(1));
    for (const char* copied : {"name", "userName", "serial", "address", "port", "isConnected", "position", "flipped",
             "frameSynchronized", "hardwareIRDimmer", "enableVorn", "capture"})
        EXPECT_EQ(target.property(copied), source.property(copied)) << copied;
    // The source was filled with 41.5, availability and playback; the target still has its
    // defaults, because the status group isn't carried over.
    EXPECT_FALSE(target.temperatureAvailable());
    EXPECT_EQ(target.temperature(), 0.0);
    EXPECT_FALSE(target.inPlayback());
}

TEST(DeviceHierarchy, EmptyVectorsClearAndNoDeviceChangesNothing)
{
    Device target;
    target.cameras()->insert(2);
    target.fundamentalStereoMatrices()->append();

    flatbuffers::FlatBufferBuilder builder;
    const std::vector<flatbuffers::Offset<fbs::Camera>> none;
    // The device offset is 0 and the camera vector is present but empty. The read must refuse
    // before clearing anything, so camera 2 and the matrix survive.
    builder.Finish(fbs::CreateDeviceHierarchy(builder, 0, builder.CreateVector(none)), Device::HIERARCHY_IDENTIFIER);
    const Bytes withoutDevice(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
    EXPECT_FALSE(readHierarchy(target, withoutDevice));
    EXPECT_FALSE(target.flatbuffersReadDeviceHierarchy(nullptr, 0));
    EXPECT_EQ(cameraUids(target), (std::vector<std::uint32_t>{2}));
    EXPECT_EQ(target.fundamentalStereoMatrices()->count(), 1);

    Device empty;
    // With a device present, the empty lists count as the new content and clear both of the
    // target's.
    ASSERT_TRUE(readHierarchy(target, hierarchyBuffer(empty)));
    EXPECT_TRUE(cameraUids(target).empty());
    EXPECT_EQ(target.fundamentalStereoMatrices()->count(), 0);
}

TEST(DeviceHierarchy, CameraUidsOutsideOneTo255AreSkipped)
{
    flatbuffers::FlatBufferBuilder builder;
    Device source;
    // The inverted mask clears bit 0, so every group but the status is written. The table is
    // finished before the cameras begin, as tables can't nest.
    const auto device = flatbuffers::Offset<fbs::Device>(source.flatbuffersWrite(builder, ~netrep::Flags(1), 0));
    std::vector<flatbuffers::Offset<fbs::Camera>> cameras;
    // 0 and 256 lie just outside the range and 255 on its edge. The bad ones are skipped one by
    // one: the read succeeds and 7 and 255 keep their order.
    for (const std::uint32_t uid : {0u, 256u, 7u, 255u}) {
        fbs::CameraBuilder camera(builder);
        camera.add_uid(uid);
        cameras.push_back(camera.Finish());
    }
    builder.Finish(fbs::CreateDeviceHierarchy(builder, device, builder.CreateVector(cameras)), Device::HIERARCHY_IDENTIFIER);
    Device target;
    ASSERT_TRUE(readHierarchy(target, {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()}));
    EXPECT_EQ(cameraUids(target), (std::vector<std::uint32_t>{7, 255}));
}

TEST(CameraList, HoldsUidsOneTo255Only)
{
    CameraList cameras;
    EXPECT_EQ(cameras.insert(256), nullptr);
    EXPECT_EQ(cameras.lastStatus(), netrep::obj::fbs::Status::InvalidArgument);
    EXPECT_EQ(cameras.getOrInsert(300, {}), nullptr);
    // The highest uid is taken first, so the appends that follow can't count on from the last uid
    // and must use the free ones below it.
    ASSERT_NE(cameras.insert(255), nullptr);
    for (int i = 1; i < 255; ++i)
        ASSERT_NE(cameras.append(), nullptr) << i;
    // 1 + 254 cameras fill all 255 uids. A further append fails as exhausted, unlike a uid out of
    // range, which is an invalid argument.
    EXPECT_EQ(cameras.append(), nullptr);
    EXPECT_EQ(cameras.lastStatus(), netrep::obj::fbs::Status::ResourceExhausted);
    // Moving to a uid outside the range is refused too, and no camera is lost by it.
    EXPECT_FALSE(cameras.moveImpl(3, 256));
    EXPECT_EQ(cameras.count(), 255);
}

} // namespace
} // namespace lumivex
