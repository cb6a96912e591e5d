/*
 * Checks which mask applies to a camera at a given time, and how inserting and erasing change
 * that. Masks are recognised by their timestamp, and `inEffect` looks at device 3 camera 1 only,
 * so entries of other cameras serve as a check that they don't leak in.
 */
#include "lumivexio/CameraFrameMaskModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace lumivexio::test {
namespace {

v1::CameraFrameMaskT mask(std::uint32_t device, std::uint32_t camera, std::uint64_t time, std::uint8_t value = 1)
{
    v1::CameraFrameMaskT m;
    m.device_uid = device;
    m.camera_uid = camera;
    m.timestamp = time;
    m.data = {value, 0};
    return m;
}

std::optional<std::uint64_t> inEffect(const CameraFrameMaskModel& model, std::uint64_t time)
{
    const auto found = model.get(3, 1, Milliseconds(time));
    return found ? std::optional(found->get().timestamp) : std::nullopt;
}

TEST(CameraFrameMaskModel, TheLatestMaskAtOrBeforeATimeOrTheEarliest)
{
    CameraFrameMaskModel model;
    EXPECT_FALSE(inEffect(model, 100));
    // Inserted latest first, so the order comes from the model. The mask at 50 belongs to camera 2
    // and must not show up for camera 1.
    model.insert(mask(3, 1, 200));
    model.insert(mask(3, 1, 100));
    model.insert(mask(3, 2, 50));
    // Times 0 and 50 come before the first mask and fall back to the earliest, 100. A mask lasts
    // until the next one starts: 199 still gives 100, and 200 gives 200.
    const struct {
        std::uint64_t time;
        std::uint64_t mask;
    } cases[] = {{0, 100}, {50, 100}, {100, 100}, {150, 100}, {199, 100}, {200, 200}, {250, 200}};
    for (const auto& c : cases)
        EXPECT_EQ(inEffect(model, c.time), c.mask) << c.time;
    EXPECT_FALSE(model.get(3, 9, Milliseconds(100)));
    EXPECT_FALSE(model.get(4, 1, Milliseconds(100)));
    const auto all = model.get(3, 1);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].get().timestamp, 100u);

    // The same device, camera and time replace the mask: the count stays 2, and the lookup at 120
    // finds the new value at 100.
    model.insert(mask(3, 1, 100, 7));
    EXPECT_EQ(model.get(3, 1).size(), 2u);
    EXPECT_EQ(model.get(3, 1, Milliseconds(120))->get().data[0], 7);
}

TEST(CameraFrameMaskModel, ErasingByDeviceCameraOrTime)
{
    CameraFrameMaskModel model;
    model.insert(mask(3, 1, 100));
    model.insert(mask(3, 2, 100));
    model.insert(mask(4, 1, 100));
    CameraFrameMaskModel copy = model;

    model.erase(3, 1, Milliseconds(100));
    // Because a lookup falls back to the earliest mask, no result at time 0 means the camera has
    // none left.
    EXPECT_FALSE(model.get(3, 1, Milliseconds(0)));
    EXPECT_TRUE(model.get(3, 1).empty());
    model.erase(3, 1, Milliseconds(100)); // nothing left there
    // The shorter overloads erase more: a whole camera, then a whole device. An unknown device is
    // accepted without effect.
    model.erase(3, 2);
    EXPECT_TRUE(model.get(3, 2).empty());
    EXPECT_EQ(model.get(4, 1).size(), 1u);
    model.erase(4);
    EXPECT_TRUE(model.get(4, 1).empty());
    model.erase(9);

    // Taken before the erasures, the copy still holds all of its masks.
    EXPECT_EQ(copy.get(3, 1).size(), 1u);
    CameraFrameMaskModel moved = std::move(copy);
    EXPECT_EQ(moved.get(4, 1).size(), 1u);
    moved.clear();
    EXPECT_TRUE(moved.get(3, 2).empty());
}

} // namespace
} // namespace lumivexio::test
