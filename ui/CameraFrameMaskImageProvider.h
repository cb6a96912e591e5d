#pragma once

#include "ui/UndistortMapCache.h"

#include <QPointer>
#include <QQuickImageProvider>

namespace lumivex {
class DeviceList;
}

namespace tesmir {

// Serves the mask of a camera of the followed device list as an image, at
// image://<provider>/{deviceUid}/{cameraUid}[?undistort=true&undistortAlpha=α]: painted pixels
// opaque white on transparent (ARGB32), or the mask itself in grey. The requested size is
// honoured without keeping the aspect ratio; with undistortion the mask is undistorted into the
// image of the camera's optimal new matrix (α outside 0..1: the camera's own, as the overlays
// take it), at the calibration size or, when the image asked for is smaller or the maps would
// pass MAX_MAP_PIXELS, at a smaller one, then resized to the target. Every failure logs one warning and gives a
// null image. Requests are served where the image is loaded: the QML users load synchronously,
// on the GUI thread, which owns the device list and the map cache.
class CameraFrameMaskImageProvider : public QQuickImageProvider {
public:
    // A side longer than this, asked for or from a calibration, is refused rather than allocated.
    static constexpr int MAX_IMAGE_SIDE = 16384;
    // The undistortion maps of one request cover at most a 4K UHD frame's pixels: 50 MB kept per
    // cached pair (whole pixels and interpolation indexes), 66 MB more while building one.
    static constexpr double MAX_MAP_PIXELS = 3840.0 * 2160.0;
    static constexpr std::size_t CACHED_MAPS = 4;

    explicit CameraFrameMaskImageProvider(std::size_t cachedMaps = CACHED_MAPS);

    lumivex::DeviceList* model() const { return _devices; }
    void setModel(lumivex::DeviceList* devices);
    bool gray() const { return _gray; }
    void setGray(bool gray) { _gray = gray; }

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    // The grey levels undistorted and brought to the target size.
    QImage undistorted(const QImage& levels, const lumivex::Camera& camera, double alpha, const QSize& target,
        const QString& path);

    QPointer<lumivex::DeviceList> _devices;
    bool _gray = false;
    UndistortMapCache _maps;
};

} // namespace tesmir
