#pragma once

#include "lumivex/net/fbs/Message_generated.h"

#include <QVector3D>

#include <memory>

namespace lumivex {
class Camera;
class Device;
class FundamentalStereoMatrix;
} // namespace lumivex

namespace tesmir {

class ActionArea;
class ImuBeacon;
class Vorn;

// Show objects as the tables of the tracking-core requests. Values are copied as they are
// (floats widened to doubles); the argument must not be null.
namespace lvnet {

std::shared_ptr<lumivex::net::fbs::Vector3> writeToVector3Net(const QVector3D& vector);
std::unique_ptr<lumivex::net::fbs::CameraT> write(const lumivex::Camera* camera);
std::unique_ptr<lumivex::net::fbs::FundamentalStereoMatrixT> write(const lumivex::FundamentalStereoMatrix* matrix);
std::unique_ptr<lumivex::net::fbs::DeviceT> write(const lumivex::Device* device);
std::unique_ptr<lumivex::net::fbs::ActionAreaT> write(const ActionArea* area);
std::unique_ptr<lumivex::net::fbs::VornSettingsT> write(const Vorn* settings);
std::unique_ptr<lumivex::net::fbs::ImuBeaconT> write(const ImuBeacon* beacon);

// The core's area type (0 spawning, 1 tracking, 2 killing) of a show area type.
std::uint16_t actionAreaType(int showType);

} // namespace lvnet
} // namespace tesmir
