#pragma once

#include "lumivexio/Schema.h"

#include <cstddef>
#include <memory>
#include <tuple>
#include <vector>

namespace lumivexio::details {

// The optional parts of camera frames (configuration, calibrations, uid and what they hold),
// kept for reuse: what an unpack or a patch lets go of stays here, and what they need is taken
// from here first, so frames refilled one after the other stop allocating. A part always comes
// out holding what it is asked to hold. At most MAX_KEPT of each kind are kept. One thread at a
// time.
class FrameParts {
public:
    static constexpr std::size_t MAX_KEPT = 16;

    // A part holding `value`.
    template <class Part>
    std::unique_ptr<Part> make(const Part& value)
    {
        auto& kept = keptOf<Part>();
        if (kept.empty())
            return std::make_unique<Part>(value);
        auto part = std::move(kept.back());
        kept.pop_back();
        *part = value;
        return part;
    }

    // A table part in its default state, without the parts it may hold.
    template <class Part>
    std::unique_ptr<Part> makeTable()
    {
        auto& kept = keptOf<Part>();
        if (kept.empty())
            return std::make_unique<Part>();
        auto part = std::move(kept.back());
        kept.pop_back();
        *part = Part();
        return part;
    }

    // Empties `member`, keeping the part and the parts it holds.
    template <class Part>
    void release(std::unique_ptr<Part>& member)
    {
        if (!member)
            return;
        releaseHeld(*member);
        auto& kept = keptOf<Part>();
        if (kept.size() < MAX_KEPT)
            kept.push_back(std::move(member));
        member.reset();
    }

private:
    template <class Part>
    using Kept = std::vector<std::unique_ptr<Part>>;

    template <class Part>
    Kept<Part>& keptOf()
    {
        return std::get<Kept<Part>>(_kept);
    }

    template <class Part>
    void releaseHeld(Part&)
    {
    }
    void releaseHeld(v1::CameraFrameConfigurationT& part) { release(part.resolution); }
    void releaseHeld(v1::CameraIntrinsicParametersT& part)
    {
        release(part.info);
        release(part.distortion);
        release(part.resolution);
        release(part.distortion_extra);
        release(part.distortion_fish_eye);
    }
    void releaseHeld(v1::CameraExtrinsicParametersT& part)
    {
        release(part.translation_deprecated);
        release(part.rotation);
        release(part.translation);
    }

    std::tuple<Kept<v1::CameraFrameConfigurationT>, Kept<v1::ImageResolution>, Kept<v1::CameraIntrinsicParametersT>,
        Kept<v1::CameraIntrinsicInfo>, Kept<v1::CameraIntrinsicDistortion>, Kept<v1::ImageResolutionReal>,
        Kept<v1::CameraIntrinsicDistortionExtra>, Kept<v1::CameraIntrinsicDistortionFishEye>,
        Kept<v1::CameraExtrinsicParametersT>, Kept<v1::Vector3>, Kept<v1::CameraAgcCalibrationT>, Kept<v1::FrameUid>>
        _kept;
};

} // namespace lumivexio::details
