/*
 * Pins the wire format of messages and the checks that TransactionServer::verify makes on incoming
 * bytes. requestOf wraps a request object in a transaction, messageOf finishes it in a builder,
 * and the resulting bytes are compared with stored hex or read back through the generated
 * accessors. Other requests are assembled by hand, so that a test controls the type number or the
 * alignment of a vector.
 */
#include "MessageSamples.h"

#include "lumivex/net/ServerApi.h"
#include "lumivex/net/TransactionServer.h"
#include "lumivex/net/TransactionT.h"

#include <gtest/gtest.h>

#include <string>

using namespace lumivex::net;
using lumivex::net::testing::killRequest;

namespace {

// Two digits per byte, high half first, so 0x2c becomes 2c.
std::string hex(const std::vector<std::uint8_t>& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (const auto byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

std::vector<std::uint8_t> messageOf(const ITransaction& transaction)
{
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(flatbuffers::Offset<void>(transaction.write(builder)));
    return lumivex::net::testing::bytesOf(builder);
}

// The id is set by hand because no server takes part, and it ends up in the message, so equal ids
// are needed for equal bytes.
template <class Object>
std::vector<std::uint8_t> requestOf(std::unique_ptr<Object> object, std::uint32_t id)
{
    TransactionT<Object> transaction(std::move(object), {});
    transaction.setId(id);
    return messageOf(transaction);
}

struct Golden {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* expected;
};

TEST(Message, IsWrittenByteForByte)
{
    TransactionAnswer ok;
    ok.setId(5);
    // The whole layout is pinned, not just the values: writing fields in another order would still
    // read back correctly but would fail here. The two tracker requests differ in length because
    // uid 1 is the schema default, which flatbuffers does not store.
    const Golden cases[] = {
        {"kill tracker 1", requestOf(killRequest(1), 1),
            "0c00000008000c000400080008000000010000000c00000008000c00070008000800000000000008080000000400040004000000"},
        {"kill tracker 2", requestOf(killRequest(2), 1),
            "0c00000008000c000400080008000000010000000c00000008000e000700080008000000000000080c00000000000600080004000600000002000000"},
        {"unregister device 300", requestOf(ServerApi::makeUnRegisterDevice(300), 2),
            // The member shares the vtable of its MessageRequest: fields at 7 and 8 of a 12-byte table.
            "0c00000008000c0004000800080000000200000004000000f4ffffff000000020c00000008000c0007000800080000000000002c2c010000"},
        {"unregister device 256", requestOf(ServerApi::makeUnRegisterDevice(256), 2),
            "0c00000008000c0004000800080000000200000004000000f4ffffff000000020c00000008000c0007000800080000000000000000010000"},
        {"ok answer", messageOf(ok), "1000000000000a000c000400000008000a00000005000000080000000400040004000000"},
        {"simulation off", requestOf(std::make_unique<fbs::VornSimulationT>(), 3),
            "0c00000008000c000400080008000000030000000c00000008000c00070008000800000000000010080000000400040004000000"},
    };
    for (const auto& golden : cases)
        EXPECT_EQ(hex(golden.bytes), golden.expected) << golden.name;
}

TEST(Message, ReadsBackDefaultsAsTheirValues)
{
    const auto bytes = requestOf(killRequest(1), 1);
    // The accessors do no bounds checks of their own, hence the verification first.
    ASSERT_TRUE(TransactionServer::verify(bytes.data(), bytes.size()));
    const auto* message = fbs::GetMessage(bytes.data());
    EXPECT_EQ(message->request()->request_as_KillTrackerRequest()->uid(), 1u);
    // Zero is not the default here, so it has to be stored; were it left out, it would read back
    // as 1.
    const auto zero = requestOf(killRequest(0), 1);
    EXPECT_EQ(fbs::GetMessage(zero.data())->request()->request_as_KillTrackerRequest()->uid(), 0u);
    const auto device = requestOf(ServerApi::makeUnRegisterDevice(256), 2);
    const auto* unRegister = fbs::GetMessage(device.data())->request()->request_as_UnRegisterDeviceRequest();
    // The old field keeps only the low byte: 256 gives 0, and the full value is in uid.
    EXPECT_EQ(unRegister->id_deprecated(), 0);
    EXPECT_EQ(unRegister->uid(), 256u);
}

// A request message whose member is an empty table, of any type number.
std::vector<std::uint8_t> requestOfType(std::uint8_t type)
{
    flatbuffers::FlatBufferBuilder builder;
    // The member is finished before the request table starts, since tables must not nest.
    const auto member = builder.EndTable(builder.StartTable());
    fbs::MessageRequestBuilder request(builder);
    request.add_request(flatbuffers::Offset<void>(member));
    request.add_request_type(static_cast<fbs::Request>(type));
    const auto requestOffset = request.Finish();
    builder.Finish(fbs::CreateMessage(builder, 1, requestOffset));
    return lumivex::net::testing::bytesOf(builder);
}

TEST(Message, VerificationRefusesShortAndOutOfRangeBuffers)
{
    const auto valid = requestOfType(8);
    EXPECT_TRUE(TransactionServer::verify(valid.data(), valid.size()));
    // Each call builds its own buffer; the two are equal, so the size of one fits the data of the
    // other.
    EXPECT_TRUE(TransactionServer::verify(requestOfType(18).data(), requestOfType(18).size()));
    EXPECT_FALSE(TransactionServer::verify(valid.data(), 11));

    // The Message's request offset moved past the end of the buffer.
    auto broken = valid;
    const auto* table = reinterpret_cast<const flatbuffers::Table*>(fbs::GetMessage(broken.data()));
    // The position of the request offset inside the buffer: where the Message table starts plus
    // the field's distance taken from the vtable.
    const auto field = reinterpret_cast<const std::uint8_t*>(table) - broken.data() + table->GetOptionalFieldOffset(fbs::Message::VT_REQUEST);
    ASSERT_GT(field, 0u);
    // Offsets count from the field itself, so 4096 points far beyond this small message.
    flatbuffers::WriteScalar<std::uint32_t>(broken.data() + field, 4096);
    EXPECT_FALSE(TransactionServer::verify(broken.data(), broken.size()));
}

// A request whose pose keypoints (two doubles each) are written by hand, as a peer could, with
// `pad` bytes ahead of them that shift where they start; of a detection or of a track. Nothing
// in it needs more than 4-byte alignment, so the finished buffer adds no padding of its own.
std::vector<std::uint8_t> poseRequest(bool track, std::size_t pad)
{
    flatbuffers::FlatBufferBuilder builder;
    const fbs::Vector2 points[] = {{0.25, 0.5}, {0.75, 1}};
    // Started as 32 single bytes rather than 2 structs of 16, so the builder aligns only the
    // 4-byte length and not the doubles. EndVector(2) then records the real number of elements.
    builder.StartVector(sizeof points, 1);
    builder.PushBytes(reinterpret_cast<const std::uint8_t*>(points), sizeof points);
    const auto keypoints = flatbuffers::Offset<flatbuffers::Vector<const fbs::Vector2*>>(builder.EndVector(2));
    // Written before the vector in the finished buffer, nothing refers to them.
    for (std::size_t i = 0; i < pad; ++i)
        builder.PushElement<std::uint8_t>(0);
    const auto pose = fbs::CreatePose2D(builder, keypoints);
    flatbuffers::Offset<void> member;
    if (track) {
        fbs::BoundingBoxTrackBuilder entry(builder);
        entry.add_uid(1);
        entry.add_pose(pose);
        const auto tracked = entry.Finish();
        member = fbs::CreateTrack2DsAvailableRequest(builder, 1, 2, 0, builder.CreateVector(&tracked, 1)).Union();
    } else {
        fbs::BoundingBoxDetectionBuilder entry(builder);
        entry.add_pose(pose);
        const auto detection = entry.Finish();
        member = fbs::CreateDetection2DsAvailableRequest(builder, 1, 2, 0, builder.CreateVector(&detection, 1)).Union();
    }
    const auto request = fbs::CreateMessageRequest(
        builder, track ? fbs::Request::Track2DsAvailableRequest : fbs::Request::Detection2DsAvailableRequest, member);
    builder.Finish(fbs::CreateMessage(builder, 1, request));
    return lumivex::net::testing::bytesOf(builder);
}

// The verifier passes a vector of structs on a 4-byte boundary; such a request is refused.
TEST(Message, VerificationRefusesMisalignedKeypoints)
{
    for (const bool track : {false, true}) {
        // Guards the test itself: if padding moved both cases onto a boundary, nothing misaligned
        // would be tried and the count would be 2.
        int alignedCount = 0;
        // Four bytes more or less: one of the two is on an 8-byte boundary, the other is not.
        for (const std::size_t pad : {0u, 4u}) {
            const auto bytes = poseRequest(track, pad);
            const auto* request = fbs::GetMessage(bytes.data())->request();
            const auto* pose = track ? request->request_as_Track2DsAvailableRequest()->tracks()->Get(0)->pose()
                                     : request->request_as_Detection2DsAvailableRequest()->detections()->Get(0)->pose();
            // Measured as an offset from the start of the buffer; 8 is the alignment a double
            // needs.
            const bool aligned = (pose->keypoints()->Data() - bytes.data()) % 8 == 0;
            alignedCount += aligned;
            flatbuffers::Verifier verifier(bytes.data(), bytes.size());
            EXPECT_TRUE(fbs::VerifyMessageBuffer(verifier)) << "the verifier alone lets it through";
            EXPECT_EQ(TransactionServer::verify(bytes.data(), bytes.size()), aligned) << track << " " << pad;
        }
        EXPECT_EQ(alignedCount, 1);
    }
}

// 255 is the largest uid that one byte can hold; 256 gives nullopt, not a wrapped 0 that would
// name another camera.
TEST(Message, CameraUidsAboveOneByteDoNotConvert)
{
    EXPECT_EQ(ServerApi::toSchemaCameraUid(255), std::optional<std::uint8_t>(255));
    EXPECT_EQ(ServerApi::toSchemaCameraUid(256), std::nullopt);
}

} // namespace
