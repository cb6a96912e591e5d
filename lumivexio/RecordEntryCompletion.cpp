/*
 * Works out which cameras an entry still lacks and fills them from a later entry. The filter is
 * first resolved to the cameras asked of one device, then compared with the device's own cameras
 * and with the frames the entry holds. The caller alternates the three public functions: test for
 * completeness, read the next entry with the narrowed filter, move the frames over. Nothing is
 * kept between calls.
 */
#include "lumivexio/RecordEntryCompletion.h"

#include <algorithm>
#include <unordered_set>

namespace lumivexio::details {
namespace {

using Filter = PlayerRecordEntryFilter;
using UidSet = std::unordered_set<std::uint32_t>;

// The cameras of one device a filter asks for: none (empty), all (a null list) or those listed.
using Asked = std::optional<const Filter::Uids*>;

// The first element naming the device decides; later ones for the same device are not looked at.
// The pointer returned leads into `filter`, which must outlive it.
Asked camerasAsked(const Filter& filter, std::uint32_t deviceUid)
{
    if (!filter.cameraFrames)
        return nullptr;
    for (const auto& element : *filter.cameraFrames)
        if (element.deviceUid == deviceUid)
            return element.cameraUids ? &*element.cameraUids : nullptr;
    return std::nullopt;
}

// The outer test must come first: an empty optional asks for no camera, while a null pointer
// inside it asks for all.
bool asks(const Asked& asked, std::uint32_t cameraUid)
{
    return asked && (!*asked || std::find((*asked)->begin(), (*asked)->end(), cameraUid) != (*asked)->end());
}

bool belongs(const v1::CameraFrameT& frame, const v1::DeviceT& device)
{
    return frame.uid ? frame.uid->device_uid() == device.uid : device.uid == 0;
}

std::uint32_t cameraUidOf(const v1::CameraFrameT& frame)
{
    return frame.uid ? frame.uid->camera_uid() : frame.id_deprecated;
}

// A set, so several frames of one camera count once. Cameras not asked for are left out and can't
// upset the comparison in deviceComplete.
UidSet present(const PlayerRecordEntry& entry, const v1::DeviceT& device, const Asked& asked)
{
    UidSet uids;
    for (const auto& frame : entry.cameraFrames)
        if (belongs(frame, device) && asks(asked, cameraUidOf(frame)))
            uids.insert(cameraUidOf(frame));
    return uids;
}

// The cameras asked of `device` that `entry` has no frame of, in the device's order.
std::vector<std::uint32_t> missing(const PlayerRecordEntry& entry, const v1::DeviceT& device, const Filter& filter)
{
    const Asked asked = camerasAsked(filter, device.uid);
    const UidSet have = present(entry, device, asked);
    std::vector<std::uint32_t> lacking;
    for (const auto& camera : device.cameras) {
        if (!camera)
            continue;
        const std::uint32_t uid = camera->uid;
        // The search in `lacking` keeps a camera the device lists twice from being added twice.
        // With cameras 1, 2, 3, a filter asking 2 and 3, and a frame of 2 present, the result is 3
        // alone.
        if (asks(asked, uid) && !have.count(uid) && std::find(lacking.begin(), lacking.end(), uid) == lacking.end())
            lacking.push_back(uid);
    }
    return lacking;
}

// A device of which nothing is asked compares two empty sets and is complete.
bool deviceComplete(const PlayerRecordEntry& entry, const v1::DeviceT& device, const Filter& filter)
{
    const Asked asked = camerasAsked(filter, device.uid);
    UidSet requested;
    for (const auto& camera : device.cameras)
        if (camera && asks(asked, camera->uid))
            requested.insert(camera->uid);
    return present(entry, device, asked) == requested;
}

} // namespace

// With no devices there is nothing to lack, so the entry is complete.
bool isRecordEntryComplete(const PlayerRecordEntry& entry, gsl::span<const v1::DeviceT> devices,
    const PlayerRecordEntryFilter& filter)
{
    return std::all_of(devices.begin(), devices.end(),
        [&](const v1::DeviceT& device) { return deviceComplete(entry, device, filter); });
}

PlayerRecordEntryFilter getFilterToCompleteRecordEntry(const PlayerRecordEntry& entry,
    gsl::span<const v1::DeviceT> devices, const PlayerRecordEntryFilter& filter)
{
    // Starts with `cameraFrames` present and empty, which makes the dereference below valid. A
    // device lacking nothing gets no element, and so counts as not asked.
    auto completion = PlayerRecordEntryFilter::filterAll();
    for (const auto& device : devices) {
        auto lacking = missing(entry, device, filter);
        if (!lacking.empty())
            completion.cameraFrames->push_back({device.uid, std::move(lacking)});
    }
    return completion;
}

void updateNotCompleteEntry(PlayerRecordEntry following, PlayerRecordEntry& entry,
    gsl::span<const v1::DeviceT> devices, const PlayerRecordEntryFilter& filter)
{
    // A frame moved out loses its uid; it must not be taken again for a device of uid 0.
    std::vector<bool> taken(following.cameraFrames.size(), false);
    for (const auto& device : devices) {
        const auto lacking = missing(entry, device, filter);
        UidSet wanted(lacking.begin(), lacking.end());
        for (std::size_t i = 0; i < following.cameraFrames.size() && !wanted.empty(); ++i) {
            auto& frame = following.cameraFrames[i];
            // The erase must come last, as it strikes the camera off: run for a frame of another
            // device, it would lose a camera still wanted. It gives 0 for a second frame of the
            // same camera, so the first one is kept.
            if (taken[i] || !belongs(frame, device) || wanted.erase(cameraUidOf(frame)) == 0)
                continue;
            taken[i] = true;
            entry.cameraFrames.push_back(std::move(frame));
        }
    }
}

} // namespace lumivexio::details
