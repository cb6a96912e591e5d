#pragma once

#include "lumivexio/Milliseconds.h"
#include "lumivexio/Schema.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumivexio {

class CameraFrameMaskModelPrivate;

// The frame masks of each camera by millisecond, and the one in effect at a time. References
// stay valid while their mask is in the model. Copies are deep; a moved-from model may only be
// destroyed or assigned to. No locks.
class CameraFrameMaskModel {
public:
    using Mask = v1::CameraFrameMaskT;
    using Ref = std::reference_wrapper<const Mask>;

    CameraFrameMaskModel();
    ~CameraFrameMaskModel();
    CameraFrameMaskModel(const CameraFrameMaskModel& other);
    CameraFrameMaskModel& operator=(const CameraFrameMaskModel& other);
    CameraFrameMaskModel(CameraFrameMaskModel&& other) noexcept;
    CameraFrameMaskModel& operator=(CameraFrameMaskModel&& other) noexcept;

    // Replaces the mask of the same camera and millisecond.
    void insert(Mask mask);
    void erase(std::uint32_t deviceUid);
    void erase(std::uint32_t deviceUid, std::uint32_t cameraUid);
    void erase(std::uint32_t deviceUid, std::uint32_t cameraUid, Milliseconds time);
    void clear();

    // In time order.
    std::vector<Ref> get(std::uint32_t deviceUid, std::uint32_t cameraUid) const;
    // The latest mask at or before `time`, or the earliest one when `time` precedes them all.
    std::optional<Ref> get(std::uint32_t deviceUid, std::uint32_t cameraUid, Milliseconds time) const;

private:
    std::unique_ptr<CameraFrameMaskModelPrivate> _d;
};

} // namespace lumivexio
