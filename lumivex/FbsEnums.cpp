/*
 * Converts device models and camera drivers between schema bytes and the values QML sees, which
 * are shifted by one to leave 0 for Unknown. Reading shares one range check, while each writer
 * chooses its own fallback.
 */
#include "lumivex/FbsEnums.h"

#include "lumivex/CameraDriver.h"
#include "lumivex/DeviceModel.h"
#include "lumivex/fbs/Utils_generated.h"

namespace lumivex {

namespace {

// With a highest schema value of 2, an input of 2 gives 3 and an input of 3 gives 0.
template <class FbsEnum>
int fromFbs(std::uint8_t value, FbsEnum max)
{
    return value <= std::uint8_t(max) ? int(value) + 1 : 0;
}

} // namespace

int deviceModelFromFbs(std::uint8_t value) { return fromFbs(value, fbs::DeviceModel::MAX); }

std::uint8_t deviceModelToFbs(int value)
{
    switch (value) {
    case DeviceModel::Rpi:
        return std::uint8_t(fbs::DeviceModel::Rpi);
    case DeviceModel::LattePanda:
        return std::uint8_t(fbs::DeviceModel::LattePanda);
    default:
        return std::uint8_t(fbs::DeviceModel::Virtual);
    }
}

int cameraDriverFromFbs(std::uint8_t value) { return fromFbs(value, fbs::CameraDriver::MAX); }

std::uint8_t cameraDriverToFbs(int value)
{
    // The range test comes before the subtraction because 0 would otherwise wrap to 255.
    if (value >= CameraDriver::None && value <= CameraDriver::Ossel)
        return std::uint8_t(value - 1);
    return std::uint8_t(fbs::CameraDriver::Streamed);
}

} // namespace lumivex
