/*
 * Checks what the write functions put on the wire by packing their result and reading it back by
 * slot number rather than through generated accessors. A change in field order therefore shows up
 * as a failure.
 */
#include "engines/vorn/LvnetWrite.h"

#include "model/show/ActionArea.h"
#include "model/show/ImuBeacon.h"

#include <gtest/gtest.h>

#include <vector>

namespace tesmir {
namespace {

namespace netfbs = lumivex::net::fbs;

// The packed table of an object-API record, read through raw slots (slot n at 4 + 2n).
template <class Object>
struct Packed {
    // Pack copies the object into the builder, so a temporary may be passed in. The table pointer
    // refers to the builder's buffer and is valid only as long as this struct.
    explicit Packed(const Object& object)
    {
        builder.Finish(Object::TableType::Pack(builder, &object));
        table = flatbuffers::GetRoot<flatbuffers::Table>(builder.GetBufferPointer());
    }
    // Slot 0 is at 4 and slot 2 at 8, the vtable offsets flatbuffers uses.
    static flatbuffers::voffset_t slot(int n) { return flatbuffers::voffset_t(4 + 2 * n); }

    flatbuffers::FlatBufferBuilder builder;
    const flatbuffers::Table* table = nullptr;
};

TEST(LvnetWrite, ActionAreaSlotsAndTypeMapping)
{
    struct TypeCase {
        int showType;
        std::uint16_t written;
    };
    // Types 0 and 1 swap, 3 becomes 2, and 2 as well as the out-of-range 7 are written as 1.
    for (const TypeCase& c : std::vector<TypeCase> {{0, 1}, {1, 0}, {2, 1}, {3, 2}, {7, 1}}) {
        SCOPED_TRACE(c.showType);
        ActionArea area;
        area.setType(c.showType);
        area.setPosition({0.1f, 2, 3});
        area.setRotation({0, 0, 90});
        area.setScale({4, 5, 6});
        const Packed<netfbs::ActionAreaT> packed(*lvnet::write(&area));
        // The 0 is what an absent field reads as, so the case that expects 0 passes whether or not
        // the field was stored.
        EXPECT_EQ(packed.table->GetField<std::uint16_t>(packed.slot(1), 0), c.written);
        const auto* position = packed.table->GetStruct<const netfbs::Vector3*>(packed.slot(2));
        ASSERT_NE(position, nullptr);
        // This is 0.1f widened to double, which is exact, so no tolerance is needed.
        EXPECT_EQ(position->x(), 0.10000000149011612);
        EXPECT_EQ(packed.table->GetStruct<const netfbs::Vector3*>(packed.slot(3))->z(), 90.0);
        EXPECT_EQ(packed.table->GetStruct<const netfbs::Vector3*>(packed.slot(4))->y(), 5.0);
    }
}

TEST(LvnetWrite, ImuBeaconWithoutDateOrNameLeavesThemOut)
{
    ImuBeacon beacon;
    const Packed<netfbs::ImuBeaconT> packed(*lvnet::write(&beacon));
    // CheckField tells a field that was left out from one stored with its default value.
    EXPECT_FALSE(packed.table->CheckField(packed.slot(1)));
    EXPECT_FALSE(packed.table->CheckField(packed.slot(7)));
    EXPECT_FALSE(packed.table->CheckField(packed.slot(9)));
    // Vectors are always written, zero or not.
    EXPECT_TRUE(packed.table->CheckField(packed.slot(2)));
}

} // namespace
} // namespace tesmir
