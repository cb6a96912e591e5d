/*
 * Makes the pictures for both video providers: a frame or depth map becomes an OpenCV matrix, then
 * a QImage that owns its pixels, then a video frame. Failures travel along this chain as null
 * images, which videoFrameOf turns into an invalid frame that the presenter skips.
 */
#include "lumivex/media/VideoImages.h"

#include "lumivex/Logger.h"
#include "lumivex/media/CvProc.h"

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace lumivex {

namespace {

// A deep copy: the matrix's pixels may belong to the frame or to a temporary.
QImage imageOf(const cv::Mat& image)
{
    // The row step is passed along because matrix rows may be padded beyond their width.
    if (image.type() == CV_8UC1)
        return QImage(image.data, image.cols, image.rows, int(image.step), QImage::Format_Grayscale8).copy();
    if (image.type() == CV_8UC3)
        return QImage(image.data, image.cols, image.rows, int(image.step), QImage::Format_RGB888).copy();
    return {};
}

} // namespace

QImage displayImage(const net::Frame& frame, const FrameProcessorSettingsEntry& settings)
{
    cv::Mat image;
    try {
        if (!cvproc::doProcess(frame, image, settings, false))
            return {};
    } catch (const std::exception& e) {
        Logger::MEDIA_VIDEO_PROVIDER->error("image process error : {}", e.what());
        return {};
    }
    return imageOf(image);
}

QImage depthMapImage(const net::Frame& depthMap, double minDistance, double maxDistance)
{
    // The product is taken in 64 bits so that large dimensions cannot wrap and slip past the
    // length check, which keeps the matrix below inside the buffer.
    if (depthMap.format != static_cast<std::uint8_t>(net::fbs::Format::DepthMap) || depthMap.pixelDepth != 32
        || !depthMap.buffer4() || depthMap.width == 0 || depthMap.height == 0
        || std::uint64_t(depthMap.width) * depthMap.height > depthMap.length4())
        return {};
    try {
        const cv::Mat depths(int(depthMap.height), int(depthMap.width), CV_32FC1,
            const_cast<std::uint32_t*>(depthMap.buffer4()));
        // Written as a negation so that a NaN distance also ends here, before the division by the
        // range.
        if (!(minDistance < maxDistance)) {
            QImage black(depths.cols, depths.rows, QImage::Format_RGB888);
            black.fill(Qt::black);
            return black;
        }
        // The matrix above only borrows the frame's buffer, so NaNs are patched in a copy and the
        // shared frame stays unchanged.
        cv::Mat finite = depths.clone();
        cv::patchNaNs(finite, 0);
        const double range = maxDistance - minDistance;
        cv::Mat scaled;
        // Maps the range linearly to 0 to 255 and saturates outside it. For 1 to 6 the factor is
        // 51 and the offset -51, so depth 3 gives 102 and depth 8 gives 255.
        finite.convertTo(scaled, CV_8U, 255.0 / range, -255.0 * minDistance / range);
        cv::Mat coloured;
        cv::applyColorMap(scaled, coloured, cv::COLORMAP_RAINBOW);
        return imageOf(coloured);
    } catch (const std::exception& e) {
        Logger::MEDIA_VIDEO_PROVIDER->error("Depth Map process error : {}", e.what());
        return {};
    }
}

QVideoFrame videoFrameOf(const QImage& image)
{
    if (image.isNull())
        return {};
    // RGB32 is also the format VideoPresenter::resize gives the surface; the two must agree.
    return QVideoFrame(image.convertToFormat(QImage::Format_RGB32));
}

} // namespace lumivex
