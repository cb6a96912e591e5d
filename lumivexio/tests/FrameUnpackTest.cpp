/*
 * Compares two ways of unpacking a serialized camera or device frame into an object that may
 * already hold data: a fast path that reuses the object's memory, and a regular path that serves
 * as the reference. Each test packs a sample into a buffer, unpacks it into a new or used object
 * and packs the result again, so one comparison of bytes covers all stored fields. Device frames
 * add a provider callback, which supplies camera frame objects when the target has too few of its
 * own.
 */
#include "RecordSamples.h"
#include "RecordTestFiles.h"

#include "lumivexio/FrameUnpack.h"

#include "common/testing/MallocCounter.h"

#include <gtest/gtest.h>

namespace lumivexio::test {
namespace {

using details::fastUnPackTo;
using details::regularUnPackTo;

// The result points into the buffer, so the buffer must outlive it. The bytes are not verified,
// which is enough for buffers the tests have just built.
template <class Table>
const Table* rootOf(const Bytes& buffer)
{
    return flatbuffers::GetRoot<Table>(buffer.data());
}

TEST(FrameFastPath, RefillingAFullHdFrameIntoAReusedObjectAllocatesNothing)
{
    const Bytes buffer = pack(fullHdFrame(0x11));
    v1::CameraFrameT frame;
    // This first call may allocate, as it grows the empty object to the size of the frame. Only
    // the second call is measured.
    fastUnPackTo(rootOf<v1::CameraFrame>(buffer), &frame);
    const auto* pixels = frame.data.data();

    // The count is taken inside the block, before the assertions and the packing below, which
    // allocate on their own.
    std::size_t allocations = 0;
    {
        common::testing::MallocCounter counter;
        fastUnPackTo(rootOf<v1::CameraFrame>(buffer), &frame);
        allocations = counter.allocations();
    }
    EXPECT_EQ(allocations, 0u);
    // An unchanged address shows that the pixels were written into the existing storage and not
    // into a new vector.
    EXPECT_EQ(frame.data.data(), pixels);
    EXPECT_EQ(pack(frame), buffer);
}

TEST(FrameFastPath, EqualsTheGeneratedUnpackingWhateverTheObjectHeldBefore)
{
    // This table has two bytes of data and no uid. Unpacked into a larger object it must shrink
    // the vectors, or old samples would remain behind the new ones.
    v1::CameraFrameT smaller;
    smaller.data = { 1, 2 };
    smaller.data2 = { 7 };
    v1::CameraFrameT bare;
    bare.id_deprecated = 3;
    bare.timestamp = 4;
    bare.uid = std::make_unique<v1::FrameUid>(1, 2, 3);
    const std::pair<const char*, v1::CameraFrameT> tables[] = {
        { "everything", sample<v1::CameraFrameT>() },
        { "a full HD frame", fullHdFrame(0x22) },
        { "smaller samples", std::move(smaller) },
        { "no sub-tables", std::move(bare) },
    };
    const std::pair<const char*, v1::CameraFrameT> objects[] = {
        { "new", v1::CameraFrameT() },
        { "full", sample<v1::CameraFrameT>() },
        { "large", fullHdFrame(0x33) },
    };
    for (const auto& [tableName, stored] : tables) {
        const Bytes buffer = pack(stored);
        for (const auto& [objectName, before] : objects) {
            SCOPED_TRACE(std::string(tableName) + " into " + objectName);
            // Both paths start from their own copy of the same earlier state, so neither sees what
            // the other wrote.
            v1::CameraFrameT fast(before);
            fastUnPackTo(rootOf<v1::CameraFrame>(buffer), &fast);
            v1::CameraFrameT regular(before);
            regularUnPackTo(rootOf<v1::CameraFrame>(buffer), &regular);
            // Bytes equal to the regular path are required in each combination. Equality with the
            // source buffer is not: the smaller table has no uid, so an object that held one keeps
            // it and packs to something else.
            EXPECT_EQ(pack(fast), pack(regular));
            // A uid already held stays when the table has none.
            if (!stored.uid && before.uid)
                EXPECT_EQ(fast.uid->frame_uid(), before.uid->frame_uid());
            else
                EXPECT_EQ(pack(fast), buffer);
        }
    }
}

TEST(FrameFastPath, DeviceFramesReuseTheirSlotsAndAskTheProviderForTheOthersInOrder)
{
    v1::DeviceFrameT stored;
    stored.timestamp = 5;
    stored.device_uid = 7;
    // The camera uids 1, 2 and 3 make the order of the provider calls visible.
    for (std::uint32_t camera = 1; camera <= 3; ++camera) {
        auto frame = std::make_unique<v1::CameraFrameT>(sample<v1::CameraFrameT>());
        frame->uid = std::make_unique<v1::FrameUid>(10, camera, 7);
        stored.frames.push_back(std::move(frame));
    }
    const Bytes buffer = pack(stored);
    const auto* table = rootOf<v1::DeviceFrame>(buffer);

    std::vector<std::uint32_t> asked;
    const details::CameraFrameProvider provider = [&](const v1::CameraFrame* frame) {
        asked.push_back(frame->uid()->camera_uid());
        v1::CameraFrameT recycled;
        // The reserved 64 bytes mark the object, so the test can tell later whether its storage
        // was really used.
        recycled.data.reserve(64);
        return recycled;
    };

    // Five slots for three frames: the first three are filled in place, the last two are dropped,
    // and the provider is not needed.
    v1::DeviceFrameT five;
    for (int i = 0; i < 5; ++i)
        five.frames.push_back(std::make_unique<v1::CameraFrameT>());
    const auto* firstSlot = five.frames[0].get();
    fastUnPackTo(table, &five, nullptr, provider);
    EXPECT_TRUE(asked.empty());
    ASSERT_EQ(five.frames.size(), 3u);
    EXPECT_EQ(five.frames[0].get(), firstSlot);
    EXPECT_EQ(pack(five), buffer);

    // With no slots at all, the provider is asked once for each of the three frames, in their
    // stored order.
    v1::DeviceFrameT none;
    fastUnPackTo(table, &none, nullptr, provider);
    EXPECT_EQ(asked, (std::vector<std::uint32_t>{ 1, 2, 3 }));
    // A capacity of 64 or more means the provider's vector was kept, although the sample needs far
    // less.
    EXPECT_GE(none.frames[2]->data.capacity(), 64u);
    EXPECT_EQ(pack(none), buffer);

    v1::DeviceFrameT withoutProvider;
    // An empty provider is allowed. The missing frames are then created without it.
    fastUnPackTo(table, &withoutProvider, nullptr, {});
    EXPECT_EQ(pack(withoutProvider), buffer);
}

TEST(FrameFastPath, DeviceFrameWithoutFramesKeepsTheObjectsAndAnEmptyListClearsThem)
{
    flatbuffers::FlatBufferBuilder builder;
    // The list is built by hand because packing an object without frames leaves the field out
    // altogether. An empty list and an absent one are different inputs here.
    builder.Finish(v1::CreateDeviceFrame(builder, 1, 2, builder.CreateVector(std::vector<flatbuffers::Offset<v1::CameraFrame>>())));
    const Bytes emptyList(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
    const Bytes absent = pack(v1::DeviceFrameT());

    for (const bool fast : { true, false }) {
        SCOPED_TRACE(fast ? "fast" : "regular");
        v1::DeviceFrameT object = sample<v1::DeviceFrameT>();
        const auto unpack = [&](const Bytes& buffer) {
            if (fast)
                fastUnPackTo(rootOf<v1::DeviceFrame>(buffer), &object, nullptr, {});
            else
                regularUnPackTo(rootOf<v1::DeviceFrame>(buffer), &object);
        };
        // An absent list keeps the two frames already there, while the scalars are still
        // overwritten: device_uid falls back to its default of 0.
        unpack(absent);
        EXPECT_EQ(object.frames.size(), 2u);
        EXPECT_EQ(object.device_uid, 0u);
        unpack(emptyList);
        EXPECT_TRUE(object.frames.empty());
    }
}

TEST(FrameFastPath, RegularDeviceFramePathUnpacksIntoTheObjectsThere)
{
    const Bytes buffer = pack(sample<v1::DeviceFrameT>());
    v1::DeviceFrameT object;
    // There is one slot for the two sample frames, so the regular path has to reuse the first
    // object and create the second.
    object.frames.push_back(std::make_unique<v1::CameraFrameT>());
    const auto* kept = object.frames[0].get();
    regularUnPackTo(rootOf<v1::DeviceFrame>(buffer), &object);
    EXPECT_EQ(object.frames[0].get(), kept);
    EXPECT_EQ(pack(object), buffer);
}

TEST(FrameFastPath, NullArgumentsAreRefusedBeforeAnythingChanges)
{
    const Bytes frame = pack(sample<v1::CameraFrameT>());
    const Bytes deviceFrame = pack(sample<v1::DeviceFrameT>());
    v1::CameraFrameT cameraObject;
    v1::DeviceFrameT deviceObject;
    const auto* cameraTable = rootOf<v1::CameraFrame>(frame);
    const auto* deviceTable = rootOf<v1::DeviceFrame>(deviceFrame);
    // The first case passes null for both arguments and expects the message about the root, which
    // fixes the order of the checks.
    const std::pair<std::function<void()>, const char*> cases[] = {
        { [&] { fastUnPackTo(static_cast<const v1::CameraFrame*>(nullptr), nullptr); }, "fastUnPackTo can't handle nullptr root" },
        { [&] { fastUnPackTo(cameraTable, nullptr); }, "fastUnPackTo can't handle nullptr _o" },
        { [&] { fastUnPackTo(static_cast<const v1::DeviceFrame*>(nullptr), &deviceObject, nullptr, {}); },
            "fastUnPackTo can't handle nullptr root" },
        { [&] { fastUnPackTo(deviceTable, nullptr, nullptr, {}); }, "fastUnPackTo can't handle nullptr _o" },
        { [&] { regularUnPackTo(cameraTable, nullptr); }, "regularUnPackTo can't handle nullptr _o" },
        { [&] { regularUnPackTo(deviceTable, nullptr); }, "regularUnPackTo can't handle nullptr _o" },
    };
    for (const auto& [call, text] : cases) {
        SCOPED_TRACE(text);
        try {
            call();
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), text);
        }
    }
    // The refused calls must leave the target as it was: it still packs like a newly made object.
    EXPECT_EQ(pack(deviceObject), pack(v1::DeviceFrameT()));
}

} // namespace
} // namespace lumivexio::test
