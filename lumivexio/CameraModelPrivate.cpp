/*
 * Holds the non-template searches over `devices`: a device by text and a stereo matrix by its pair
 * of camera uids, both built on `getDevicePr`.
 */
#include "lumivexio/CameraModelPrivate.h"

namespace lumivexio {

// The lambda is generic because `findByText` calls it with a different predicate type for name,
// serial and uid.
CameraModel::Ref<v1::DeviceT> CameraModelPrivate::getDevice(std::string_view text) const
{
    return findByText<v1::DeviceT>(text, [this](const auto& predicate) { return getDevicePr(predicate); });
}

CameraModel::Ref<v1::StereoCameraMatrixT> CameraModelPrivate::getStereoCameraMatrix(
    std::uint32_t deviceUid, std::uint32_t leftUid, std::uint32_t rightUid) const
{
    const auto device = getDevicePr(MatchUid<v1::DeviceT>{deviceUid});
    if (!device)
        return std::nullopt;
    // The stored uids are signed; they compare as 32-bit patterns.
    for (const auto& matrix : device->get().stereo_matrices)
        if (matrix && std::uint32_t(matrix->left_uid) == leftUid && std::uint32_t(matrix->right_uid) == rightUid)
            return std::cref(*matrix);
    // Order counts: a matrix stored for (1, 2) is not found when asked for (2, 1).
    return std::nullopt;
}

} // namespace lumivexio
