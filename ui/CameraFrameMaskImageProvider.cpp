#include "ui/CameraFrameMaskImageProvider.h"

#include "engines/geometry/CameraIntrinsics.h"
#include "lumivex/DeviceList.h"
#include "model/Logger.h"

#include <QUrl>
#include <QUrlQuery>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace tesmir {
namespace {

constexpr QRgb PAINTED = 0xFFFFFFFF;
constexpr QRgb FREE = 0x00000000;

struct Query {
    bool undistort = false;
    double alpha = -1.0;
};

Query readQuery(const QUrl& url)
{
    Query query;
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        if (key == QLatin1String("undistort"))
            query.undistort = value == QLatin1String("true");
        else if (key == QLatin1String("undistortAlpha"))
            query.alpha = value.toFloat();
    }
    return query;
}

// The requested size, a missing side taken from the image's aspect ratio (in single precision,
// truncated), or the image's own size; a side too long for an int reads as -1.
QSize targetSize(const QSize& requested, const QSize& image)
{
    const float aspect = float(image.width()) / float(image.height());
    const auto side = [](float length) { return length < float(INT_MAX) ? int(length) : -1; };
    const int rw = requested.width();
    const int rh = requested.height();
    if (rw > 0 && rh > 0)
        return requested;
    if (rw > 0)
        return {rw, side(float(rw) / aspect)};
    if (rh > 0)
        return {side(float(rh) * aspect), rh};
    return image;
}

bool acceptableSize(const QSize& size)
{
    const int most = CameraFrameMaskImageProvider::MAX_IMAGE_SIDE;
    return size.width() >= 1 && size.height() >= 1 && size.width() <= most && size.height() <= most;
}

// One pixel per pixel of the mask, `Out(true)` where it is painted (its largest colour channel
// below white), `Out(false)` elsewhere. (The sizes are read once: QImage's accessors are calls.)
template <class Pixel, class Out>
QImage paintedImage(const QImage& mask, QImage::Format format, Out out)
{
    const int width = mask.width();
    const int height = mask.height();
    QImage image(width, height, format);
    if (mask.format() == QImage::Format_Grayscale8) {
        for (int y = 0; y < height; ++y) {
            const uchar* in = mask.constScanLine(y);
            auto* row = reinterpret_cast<Pixel*>(image.scanLine(y));
            for (int x = 0; x < width; ++x)
                row[x] = out(in[x] < 255);
        }
        return image;
    }
    const QImage rgb = mask.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        auto* row = reinterpret_cast<Pixel*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = out(std::max({qRed(in[x]), qGreen(in[x]), qBlue(in[x])}) < 255);
    }
    return image;
}

// Painted opaque white, the rest transparent.
QImage colourMask(const QImage& mask)
{
    return paintedImage<QRgb>(mask, QImage::Format_ARGB32, [](bool painted) { return painted ? PAINTED : FREE; });
}

// The colour mask's level in one channel: all four of its channels are always equal, so an
// interpolation of it is this one's, repeated.
QImage paintedLevels(const QImage& mask)
{
    return paintedImage<uchar>(mask, QImage::Format_Grayscale8, [](bool painted) { return painted ? 255 : 0; });
}

QImage colourOfLevels(const QImage& levels)
{
    const int width = levels.width();
    const int height = levels.height();
    QImage colour(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        const uchar* in = levels.constScanLine(y);
        auto* row = reinterpret_cast<QRgb*>(colour.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = in[x] * 0x01010101u;
    }
    return colour;
}

// The size the undistortion works at: the calibration's, no side beyond the target's (a finer
// map would be resized away), then brought within the map budget keeping its shape.
cv::Size workingSize(const cv::Size& calibration, const QSize& target)
{
    cv::Size size(std::min(calibration.width, target.width()), std::min(calibration.height, target.height()));
    const double pixels = double(size.width) * size.height;
    if (pixels > CameraFrameMaskImageProvider::MAX_MAP_PIXELS) {
        const double shrink = std::sqrt(CameraFrameMaskImageProvider::MAX_MAP_PIXELS / pixels);
        size = {std::max(1, int(size.width * shrink)), std::max(1, int(size.height * shrink))};
    }
    return size;
}

// `image` at `size`, resized bilinearly when it has another.
cv::Mat resizedTo(const cv::Mat& image, const cv::Size& size)
{
    if (image.size() == size)
        return image;
    cv::Mat resized;
    cv::resize(image, resized, size, 0, 0, cv::INTER_LINEAR);
    return resized;
}

// The pixels of a grey image as an OpenCV matrix, without a copy; a source is only read.
cv::Mat matrixOf(const QImage& image, uchar* pixels)
{
    return cv::Mat(image.height(), image.width(), CV_8UC1, pixels, std::size_t(image.bytesPerLine()));
}

} // namespace

CameraFrameMaskImageProvider::CameraFrameMaskImageProvider(std::size_t cachedMaps)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , _maps(cachedMaps)
{
}

void CameraFrameMaskImageProvider::setModel(lumivex::DeviceList* devices)
{
    _devices = devices;
}

QImage CameraFrameMaskImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    if (!_devices) {
        Logger::TESMIR->warn("CameraFrameMaskImageProvider no model set, fail to find mask");
        return {};
    }
    const QUrl url(id, QUrl::TolerantMode);
    const QString path = url.path(QUrl::FullyDecoded);
    const QStringList segments = path.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    if (segments.size() != 2) {
        Logger::TESMIR->warn("CameraFrameMaskImageProvider fail to handle path \"{}\" , url is required to be in the shape "
                             "image://CameraFrameMask/{{deviceUid}}/{{cameraUid}}",
            path.toStdString());
        return {};
    }
    const uint deviceUid = segments[0].toUInt();
    const uint cameraUid = segments[1].toUInt();
    const lumivex::Device* device = _devices->item(deviceUid);
    if (!device) {
        Logger::TESMIR->warn("CameraFrameMaskImageProvider fail to find device {}", deviceUid);
        return {};
    }
    const lumivex::Camera* camera = device->cameras()->item(cameraUid);
    if (!camera) {
        Logger::TESMIR->warn("CameraFrameMaskImageProvider fail to find camera {} for device {}", cameraUid, deviceUid);
        return {};
    }
    const QImage mask = camera->mask();
    if (mask.isNull()) {
        Logger::TESMIR->warn("CameraFrameMaskImageProvider mask for \"{}\" is null", path.toStdString());
        return {};
    }
    const Query query = readQuery(url);
    const QSize target = targetSize(requestedSize, mask.size());
    if (!acceptableSize(target)) {
        Logger::TESMIR->warn("CameraFrameMaskImageProvider fail to scale mask for \"{}\" to QSize({}, {})", path.toStdString(),
            target.width(), target.height());
        return {};
    }
    QImage result;
    if (!query.undistort) {
        const QImage image = _gray ? mask.convertToFormat(QImage::Format_Grayscale8) : colourMask(mask);
        result = image.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    } else {
        const QImage levels = _gray ? mask.convertToFormat(QImage::Format_Grayscale8) : paintedLevels(mask);
        result = undistorted(levels, *camera, undistortAlpha(*camera, query.alpha), target, path);
        if (!_gray && !result.isNull())
            result = colourOfLevels(result);
    }
    if (!result.isNull() && size)
        *size = mask.size();
    return result;
}

QImage CameraFrameMaskImageProvider::undistorted(
    const QImage& levels, const lumivex::Camera& camera, double alpha, const QSize& target, const QString& path)
{
    const std::optional<cv::Size> calibration = intrinsicImageSize(camera);
    if (!calibration || !acceptableSize({calibration->width, calibration->height})) {
        Logger::TESMIR->warn(
            "CameraFrameMaskImageProvider fail to resize mask for \"{}\" , camera has invalid intrinsic size", path.toStdString());
        return {};
    }
    if (!hasIntrinsicCalibration(camera)) {
        Logger::TESMIR->warn(
            "CameraFrameMaskImageProvider fail to undistort mask for \"{}\" , camera has no intrinsic calibration",
            path.toStdString());
        return {};
    }
    QImage result(target, QImage::Format_Grayscale8);
    cv::Mat output = matrixOf(result, result.bits());
    const cv::Size working = workingSize(*calibration, target);
    try {
        const UndistortMapCache::Maps& maps = _maps.maps(camera, *calibration, working, alpha);
        const cv::Mat source = resizedTo(matrixOf(levels, const_cast<uchar*>(levels.constBits())), working);
        // Outside the source is free in grey and painted in colour: white, or 255, either way.
        const cv::Scalar white(255);
        if (output.size() == working) {
            cv::remap(source, output, maps.x, maps.y, cv::INTER_LINEAR, cv::BORDER_CONSTANT, white);
        } else {
            cv::Mat remapped;
            cv::remap(source, remapped, maps.x, maps.y, cv::INTER_LINEAR, cv::BORDER_CONSTANT, white);
            cv::resize(remapped, output, output.size(), 0, 0, cv::INTER_LINEAR);
        }
    } catch (const std::exception& error) {
        Logger::TESMIR->warn("CameraFrameMaskImageProvider fail to undistort mask for \"{}\" : {}", path.toStdString(), error.what());
        return {};
    }
    // OpenCV wrote into the image's own pixels: the output matrix had the size and type asked for.
    return result;
}

} // namespace tesmir
