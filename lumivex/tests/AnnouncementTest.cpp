/*
 * Checks the announcement datagram layer by layer: the trailer behind the payload, the FlatBuffers
 * verification of the payload, and the NotifyDevice record read from it. The trailer depends on
 * the payload, so a test that wants to reach the second layer with damaged bytes has to frame them
 * again with withTrailer. Further tests cover the conversion of models and drivers between schema
 * and QML numbers, and the attribute groups that decide which parts of a record are written.
 * Helpers such as datagramOf, finishedBuffer and expectSetter come from the included test headers.
 */
#include "Announcements.h"
#include "TestSupport.h"

#include "lumivex/CameraDriver.h"
#include "lumivex/DeviceModel.h"
#include "lumivex/FbsEnums.h"
#include "lumivex/NotifyDatagram.h"
#include "lumivex/NotifyDevice.h"

#include <gtest/gtest.h>

namespace lumivex::test {
namespace {

// Puts a matching trailer behind arbitrary bytes, so that a refusal must come from a size rule or
// from the verifier.
Bytes withTrailer(Bytes payload) { return NotifyDatagram::frame(payload.data(), payload.size()); }

// Cuts the trailer off without checking it, so both layers can be judged apart. The datagram must
// be at least TRAILER_SIZE long, because the unsigned subtraction would wrap around otherwise.
bool verifies(const Bytes& datagram)
{
    // The result may point into this buffer, so it is compared with null here and not passed on.
    netrep::serialization::AlignedBytes scratch;
    return NotifyDatagram::verifiedPayload(datagram.data(), datagram.size() - NotifyDatagram::TRAILER_SIZE, scratch)
        != nullptr;
}

TEST(NotifyDatagram, AcceptanceEdges)
{
    Bytes swapped = datagramOf({});
    // Reverses the four trailer bytes and leaves the payload alone: the trailer check must fail
    // while the verification still succeeds.
    std::reverse(swapped.end() - 4, swapped.end());
    // One leading byte shifts the whole datagram, so that its payload starts at an odd address.
    Bytes misaligned(1);
    const auto valid = datagramOf({});
    misaligned.insert(misaligned.end(), valid.begin(), valid.end());
    // The two flags are independent. Four payload bytes and the trailer make 8, refused although
    // the trailer matches; five make 9, which pass the trailer check but are too few for the
    // verifier.
    const struct {
        const char* name;
        Bytes datagram;
        bool trailer;
        bool verified;
    } cases[] = {
        {"8 bytes, matching trailer", withTrailer(Bytes(4, 0x11)), false, false},
        {"9 bytes, matching trailer", withTrailer(Bytes(5, 0x11)), true, false},
        {"trailer most significant byte first", swapped, false, true},
        {"no identifier", valid, true, true},
        {"identifier TNTD", datagramOf({.withIdentifier = true}), true, true},
        {"announced timeout", datagramOf({.timeout = true}), true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NotifyDatagram::hasValidTrailer(c.datagram.data(), c.datagram.size()), c.trailer) << c.name;
        EXPECT_EQ(verifies(c.datagram), c.verified) << c.name;
    }
    // A payload off an 8-byte boundary is verified from a copy.
    netrep::serialization::AlignedBytes scratch;
    // Starts after the extra byte and leaves out the four trailer bytes.
    EXPECT_NE(NotifyDatagram::verifiedPayload(misaligned.data() + 1, valid.size() - 4, scratch), nullptr);
}

TEST(NotifyDatagram, ReadRootNeedsTheIdentifier)
{
    NotifyDevice device;
    const auto identified = datagramOf({.withIdentifier = true});
    const auto bare = datagramOf({});
    EXPECT_NE(device.flatbuffersReadRoot({identified.data(), identified.size() - 4}), nullptr);
    // The same kind of payload without an identifier passes verifiedPayload, as the table above
    // shows, yet gives no root here. The two entry points are not interchangeable.
    EXPECT_EQ(device.flatbuffersReadRoot({bare.data(), bare.size() - 4}), nullptr);
}

// A damaged datagram never passes the trailer; with its trailer made to match, the verifier
// still stands between the bytes and the reader.
TEST(NotifyDatagram, EveryTruncationAndCorruptionIsRefused)
{
    const auto valid = datagramOf({});
    // Starts at 0, so sizes shorter than the trailer itself are covered and must be refused as
    // well.
    for (std::size_t size = 0; size < valid.size(); ++size)
        EXPECT_FALSE(NotifyDatagram::hasValidTrailer(valid.data(), size)) << "truncated to " << size;
    for (std::size_t at = 0; at < valid.size(); ++at) {
        // The lowest bit, the highest bit and all bits of a byte, tried at each position, the
        // trailer's own bytes included.
        for (const int flip : {0x01, 0x80, 0xff}) {
            Bytes corrupt = valid;
            corrupt[at] ^= std::uint8_t(flip);
            EXPECT_FALSE(NotifyDatagram::hasValidTrailer(corrupt.data(), corrupt.size())) << at << " ^ " << flip;
        }
    }
    const Bytes payload(valid.begin(), valid.end() - 4);
    // Here the trailer matches each shortened payload, so the refusal has to come from the payload
    // being below the minimum.
    for (std::size_t size = 0; size < NotifyDatagram::MIN_PAYLOAD_SIZE; ++size)
        EXPECT_FALSE(verifies(withTrailer(Bytes(payload.begin(), payload.begin() + std::ptrdiff_t(size)))));
    // A root offset that is misaligned or points outside.
    for (const std::size_t at : {std::size_t(0), std::size_t(3)}) {
        Bytes corrupt = payload;
        // The root offset is stored least significant byte first. 0xff in byte 0 makes it odd and
        // thus misaligned; in byte 3 it makes the offset at least 4278190080, far outside the
        // payload.
        corrupt[at] = 0xff;
        EXPECT_FALSE(verifies(withTrailer(corrupt))) << at;
    }
}

TEST(FbsEnums, ConversionsBothWays)
{
    // From schema to QML numbers. Values that the conversion does not know, such as model 7 or
    // drivers 8 and 200, become Unknown and are not passed through.
    const struct {
        int schema;
        int qml;
    } models[] = {{0, DeviceModel::Virtual}, {1, DeviceModel::Rpi}, {2, DeviceModel::LattePanda}, {7, DeviceModel::Unknown}},
      drivers[] = {{0, CameraDriver::None}, {1, CameraDriver::Streamed}, {6, CameraDriver::Zed}, {7, CameraDriver::Ossel},
          {8, CameraDriver::Unknown}, {200, CameraDriver::Unknown}};
    for (const auto& c : models)
        EXPECT_EQ(deviceModelFromFbs(std::uint8_t(c.schema)), c.qml) << c.schema;
    for (const auto& c : drivers)
        EXPECT_EQ(cameraDriverFromFbs(std::uint8_t(c.schema)), c.qml) << c.schema;

    // The way out is not the exact inverse, because Unknown has no schema number of its own. An
    // unknown model is written as 0 and reads back as Virtual; an unknown driver is written as 1
    // and reads back as Streamed. Values out of range, such as 9 and -1, are treated the same way.
    const struct {
        int qml;
        int schema;
    } modelsOut[] = {{DeviceModel::Unknown, 0}, {DeviceModel::Virtual, 0}, {DeviceModel::Rpi, 1},
        {DeviceModel::LattePanda, 2}, {9, 0}},
      driversOut[] = {{CameraDriver::Unknown, 1}, {CameraDriver::None, 0}, {CameraDriver::UEye, 2},
          {CameraDriver::Ossel, 7}, {9, 1}, {-1, 1}};
    for (const auto& c : modelsOut)
        EXPECT_EQ(deviceModelToFbs(c.qml), c.schema) << c.qml;
    for (const auto& c : driversOut)
        EXPECT_EQ(cameraDriverToFbs(c.qml), c.schema) << c.qml;
}

TEST(NotifyDevice, WritesItsGroupsAndReadsBack)
{
    NotifyDevice device;
    device.setVersion(QStringLiteral("2.0.1"));
    device.setTimestamp(77);
    device.setTimeout(true);
    device.setAddress(QStringLiteral("192.168.1.20"));
    device.setPort(9124);
    device.setMask(16);
    device.setClientCount(2);
    device.setMaxClientCount(4);
    device.setHasExclusiveClient(true);
    device.setName(QStringLiteral("left"));
    device.setUserName(QStringLiteral("user"));
    device.setSerial(QStringLiteral("S1"));
    // Chosen because it does not survive the trip: it is written as Virtual, which is checked
    // below. The Unknown driver in the list likewise turns into Streamed.
    device.setDeviceModel(DeviceModel::Unknown);
    device.setCameraCount(3);
    device.setDrivers({CameraDriver::Unknown, CameraDriver::Zed});

    // No flags are given, and all groups are expected in the buffer.
    const auto all = finishedBuffer(device);
    const auto* table = flatbuffers::GetRoot<fbs::NotifyDevice>(all.data());
    EXPECT_EQ(table->info()->model(), fbs::DeviceModel::Virtual);
    std::vector<int> drivers;
    for (const auto driver : *table->info()->requiredDrivers())
        drivers.push_back(int(driver));
    EXPECT_EQ(drivers, (std::vector<int> {1, 6}));
    // Generated FlatBuffers tables inherit from Table privately, so the cast is what makes
    // CheckField reachable. The plain accessor could not tell an absent field from one that holds
    // its default.
    const auto* network = reinterpret_cast<const flatbuffers::Table*>(table->network());
    EXPECT_FALSE(network->CheckField(fbs::NotifyDeviceNetwork::VT_USEDHCP)) << "never written";

    NotifyDevice copy;
    ASSERT_TRUE(readBytes(copy, all));
    // The model and the drivers are missing from this list because their Unknown values come back
    // changed; they are compared on their own afterwards.
    for (const char* name : {"version", "timestamp", "timeout", "address", "port", "mask", "clientCount",
             "maxClientCount", "hasExclusiveClient", "name", "userName", "serial", "cameraCount"})
        EXPECT_EQ(copy.property(name), device.property(name)) << name;
    EXPECT_EQ(copy.deviceModel(), DeviceModel::Virtual);
    EXPECT_EQ(copy.drivers(), (QList<int> {CameraDriver::Streamed, CameraDriver::Zed}));

    // Timestamp, timeout and clients are always written; the rest only with their group.
    const auto timestampOnly = finishedBuffer(device, netrep::Flags {1} << NotifyDevice::TIMESTAMP_GROUP);
    // The flag passed above is one shifted by the group's number. With the timestamp group alone,
    // version, network and info must be absent.
    for (const auto field : {fbs::NotifyDevice::VT_VERSION, fbs::NotifyDevice::VT_NETWORK, fbs::NotifyDevice::VT_INFO})
        EXPECT_FALSE(hasField(timestampOnly, field)) << field;
    for (const auto field : {fbs::NotifyDevice::VT_TIMESTAMP, fbs::NotifyDevice::VT_TIMEOUT, fbs::NotifyDevice::VT_CLIENTS})
        EXPECT_TRUE(hasField(timestampOnly, field)) << field;

    // The keep-timeout flag leaves the record's flag alone; absent strings keep their values.
    NotifyDevice kept;
    // The buffer carries a timeout of true, so the record's false can survive the read only if
    // KEEP_TIMEOUT is honoured.
    kept.setTimeout(false);
    kept.setName(QStringLiteral("kept"));
    const auto* root = kept.flatbuffersReadRoot(viewOf(timestampOnly));
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(kept.flatbuffersRead(root, NotifyDevice::KEEP_TIMEOUT));
    EXPECT_FALSE(kept.timeout());
    EXPECT_EQ(kept.name(), QStringLiteral("kept"));
    // The flag protects the timeout alone; the timestamp from the same group is still taken over.
    EXPECT_EQ(kept.timestamp(), 77u);
}

TEST(NotifyDevice, SettersMarkTheirGroups)
{
    NotifyDevice device;
    // Each row names a property, the call that changes it and the group this must mark. The
    // timeout has no group of its own and marks the timestamp's. All rows work on the same record.
    const SetterCase cases[] = {
        {"version", [&] { return device.setVersion(QStringLiteral("v")); }, NotifyDevice::VERSION_GROUP},
        {"timestamp", [&] { return device.setTimestamp(5); }, NotifyDevice::TIMESTAMP_GROUP},
        {"timeout", [&] { return device.setTimeout(true); }, NotifyDevice::TIMESTAMP_GROUP},
        {"address", [&] { return device.setAddress(QStringLiteral("a")); }, NotifyDevice::NETWORK_GROUP},
        {"port", [&] { return device.setPort(5); }, NotifyDevice::NETWORK_GROUP},
        {"mask", [&] { return device.setMask(5); }, NotifyDevice::NETWORK_GROUP},
        {"clientCount", [&] { return device.setClientCount(5); }, NotifyDevice::CLIENTS_GROUP},
        {"maxClientCount", [&] { return device.setMaxClientCount(5); }, NotifyDevice::CLIENTS_GROUP},
        {"hasExclusiveClient", [&] { return device.setHasExclusiveClient(true); }, NotifyDevice::CLIENTS_GROUP},
        {"name", [&] { return device.setName(QStringLiteral("n")); }, NotifyDevice::INFO_GROUP},
        {"userName", [&] { return device.setUserName(QStringLiteral("u")); }, NotifyDevice::INFO_GROUP},
        {"serial", [&] { return device.setSerial(QStringLiteral("s")); }, NotifyDevice::INFO_GROUP},
        {"deviceModel", [&] { return device.setDeviceModel(DeviceModel::Rpi); }, NotifyDevice::INFO_GROUP},
        {"cameraCount", [&] { return device.setCameraCount(5); }, NotifyDevice::INFO_GROUP},
        {"drivers", [&] { return device.setDrivers({CameraDriver::UEye}); }, NotifyDevice::INFO_GROUP},
    };
    for (const auto& c : cases)
        expectSetter(device, device, c);
    EXPECT_EQ(device.deviceModel(), DeviceModel::Rpi);
    // The setter tells whether the value changed: true for the first 10, false for the same 10
    // again.
    EXPECT_TRUE(device.setLastRxTimestamp(10));
    EXPECT_FALSE(device.setLastRxTimestamp(10));
}

} // namespace
} // namespace lumivex::test
