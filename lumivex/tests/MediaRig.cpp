/*
 * Feeds the media panels without a device: names, sizes and pictures are set straight on live
 * library objects, and records are written and read back through the library's own recorder and
 * player. The helpers in the unnamed namespace build the frames and the device description. A
 * shown picture takes its size from the camera, so describeCamera has to come before showFrame or
 * showDepthMap. What the rig writes goes below one temporary folder, which is removed with the
 * rig.
 */
#include "MediaRig.h"

#include "lumivex/Camera.h"
#include "lumivex/CameraRole.h"
#include "lumivex/Device.h"
#include "lumivex/net/RecycledFrame.h"
#include "lumivex/net/record/Recorder.h"
#include "lumivexio/Player.h"

#include <QDir>
#include <QDirIterator>

#include <algorithm>
#include <cstring>

namespace lumivex::test {

namespace {

constexpr std::uint32_t OLDER_DEVICE = 9;
constexpr std::uint64_t OLDER_START = 1700000000000;

// The object has to be a Camera: the cast gives null for anything else, which the assertion stops
// in debug builds.
Camera& cameraOf(QObject* object)
{
    auto* camera = qobject_cast<Camera*>(object);
    Q_ASSERT(camera);
    return *camera;
}

std::shared_ptr<net::RecycledFrame> frameOf(const Camera& camera, net::fbs::Format format, std::uint8_t depth)
{
    // A camera that has no size yet gets a frame of 1x1 rather than an empty one.
    const auto width = std::uint32_t(std::max(camera.width(), 1));
    const auto height = std::uint32_t(std::max(camera.height(), 1));
    // The division counts whole bytes per pixel, so the depth must be a multiple of 8: 4x2 pixels
    // take 8 bytes at depth 8 and 32 bytes at depth 32.
    auto frame = std::make_shared<net::RecycledFrame>(width * height * (depth / 8u));
    frame->hasConfiguration = true;
    frame->width = width;
    frame->height = height;
    frame->type = static_cast<std::uint8_t>(net::fbs::Type::Visible);
    frame->format = static_cast<std::uint8_t>(format);
    frame->pixelDepth = depth;
    return frame;
}

net::fbs::DeviceT olderDevice()
{
    net::fbs::DeviceT device;
    device.uid = OLDER_DEVICE;
    device.name = "older";
    // The cameras sit on either side of the origin, 0.12 apart along x, with camera 1 on the
    // negative side.
    for (const auto& [uid, x] : {std::pair {1, -0.06}, std::pair {2, 0.06}}) {
        auto camera = std::make_shared<net::fbs::CameraT>();
        camera->uid = std::uint8_t(uid);
        camera->type = net::fbs::Type::Visible;
        camera->format = net::fbs::Format::Mono;
        camera->pixel_depth = 8;
        // olderFrame fills in this same size, type, format and depth by hand, so the two have to
        // change together.
        camera->resolution = std::make_shared<net::fbs::Resolution>(4, 2);
        camera->intrinsic_position = std::make_shared<net::fbs::Vector3>(x, 0, 0);
        device.cameras.push_back(camera);
    }
    return device;
}

net::SharedFrame olderFrame(std::uint32_t cameraUid, std::uint64_t at)
{
    auto frame = std::make_shared<net::RecycledFrame>(8);
    // Camera 1 is filled with 40 and camera 2 with 80, so a picture tells which camera it came
    // from.
    std::memset(frame->buffer(), int(40 * cameraUid), 8);
    frame->hasConfiguration = true;
    frame->width = 4;
    frame->height = 2;
    frame->type = static_cast<std::uint8_t>(net::fbs::Type::Visible);
    frame->format = static_cast<std::uint8_t>(net::fbs::Format::Mono);
    frame->pixelDepth = 8;
    frame->cameraUid = cameraUid;
    frame->deviceUid = OLDER_DEVICE;
    frame->timestamp = at;
    frame->hostTimestamp = at;
    return frame;
}

} // namespace

QString MediaRig::newFolder()
{
    // The counter goes up first, so the folders are folder1, folder2 and so on, and no two calls
    // share one.
    const QString path = _files.filePath(QStringLiteral("folder%1").arg(++_folders));
    QDir().mkpath(path);
    return path;
}

void MediaRig::describeDevice(QObject* object, const QString& name) const
{
    auto* device = qobject_cast<Device*>(object);
    Q_ASSERT(device);
    device->setName(name);
}

void MediaRig::describeCamera(QObject* object, const QString& name, int width, int height, bool master) const
{
    Camera& camera = cameraOf(object);
    camera.setName(name);
    camera.setWidth(width);
    camera.setHeight(height);
    camera.setCameraRole(master ? CameraRole::Master : CameraRole::Slave);
}

void MediaRig::showFrame(QObject* object, int level, double timestamp) const
{
    Camera& camera = cameraOf(object);
    auto frame = frameOf(camera, net::fbs::Format::Mono, 8);
    // memset keeps only the low byte, so the level has to lie between 0 and 255.
    std::memset(frame->buffer(), level, frame->length());
    // QML numbers are doubles, which hold milliseconds since the epoch exactly.
    frame->timestamp = std::uint64_t(timestamp);
    frame->hostTimestamp = std::uint64_t(timestamp);
    camera.setFrame(frame);
}

void MediaRig::showDepthMap(QObject* object, double depth) const
{
    Camera& camera = cameraOf(object);
    auto depthMap = frameOf(camera, net::fbs::Format::DepthMap, 32);
    const float sample = float(depth);
    // The buffer is plain bytes, so each 4-byte float is copied in; the count is in samples, a
    // quarter of the length.
    for (std::uint32_t i = 0; i < depthMap->length() / 4; ++i)
        std::memcpy(depthMap->buffer() + 4 * i, &sample, 4);
    camera.setDepthMap(depthMap);
}

QStringList MediaRig::files(const QString& folder) const
{
    QStringList found;
    const QDir root(folder);
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        found << root.relativeFilePath(it.next());
    // The iterator promises no order, and the cases compare whole lists.
    found.sort();
    return found;
}

QVariantMap MediaRig::readRecord(const QString& path) const
{
    lumivexio::Player player(path.toStdString());
    QStringList devices;
    for (const auto& device : player.readDevices())
        devices << QString::fromStdString(device.name);
    QVariantList frames;
    player.setPosition(std::chrono::milliseconds(0));
    // The entry at position 0 is read before the first step, so the loop must test at its end;
    // otherwise that entry would be skipped.
    do {
        for (const auto& frame : player.readRecordEntry().cameraFrames)
            frames << frame.uid->camera_uid();
    } while (player.goToNext());
    return {{QStringLiteral("devices"), devices}, {QStringLiteral("frames"), frames}};
}

QString MediaRig::writeOlderRecord()
{
    const QString path = newFolder() + QStringLiteral("/older.lumivex");
    net::Recorder recorder;
    bool written = recorder.open(path.toStdString(), false) && recorder.write(olderDevice());
    // Both ends are included: offsets 0, 100, up to 1000 make 11 entries and 22 camera frames. A
    // failed open or write ends the loop.
    for (std::uint64_t at = OLDER_START; written && at <= OLDER_START + 1000; at += 100) {
        net::DeviceFrame deviceFrame;
        deviceFrame.setId(OLDER_DEVICE);
        deviceFrame.append(olderFrame(1, at));
        deviceFrame.append(olderFrame(2, at));
        written = recorder.write(deviceFrame);
    }
    // close() stands first so that it runs even after a failed write; either failure gives an
    // empty path.
    return recorder.close() && written ? path : QString();
}

} // namespace lumivex::test
