#include "ui/CameraFrameMaskImageProvider.h"
#include "ui/tests/TestCameras.h"
#include "ui/tests/WarningFreeTest.h"

#include "common/testing/MallocCounter.h"
#include "lumivex/DeviceList.h"

#include <opencv2/imgproc.hpp>

#include <cstdlib>
#include <memory>
#include <string>

namespace tesmir {
namespace {

// 640×512: painted on the left half, free on the right, with a row of the four telling values.
QImage makeMask()
{
    QImage mask(640, 512, QImage::Format_Grayscale8);
    mask.fill(255);
    for (int y = 0; y < mask.height(); ++y)
        std::fill_n(mask.scanLine(y), 320, uchar(0));
    uchar* row = mask.scanLine(10);
    row[400] = 0;
    row[401] = 128;
    row[402] = 254;
    row[403] = 255;
    return mask;
}

// The undistortion written out with OpenCV alone: resize to the calibration size, remap through
// freshly built maps (outside: white), resize to the target.
cv::Mat openCvUndistorted(const lumivex::Camera& camera, const QImage& converted, double alpha, const cv::Size& target)
{
    const test::OpenCvCamera cv(camera);
    const int type = converted.format() == QImage::Format_Grayscale8 ? CV_8UC1 : CV_8UC4;
    const cv::Mat source(converted.height(), converted.width(), type, const_cast<uchar*>(converted.constBits()),
        std::size_t(converted.bytesPerLine()));
    cv::Mat resized, x, y, remapped, result;
    cv::resize(source, resized, cv.size, 0, 0, cv::INTER_LINEAR);
    cv::initUndistortRectifyMap(cv.k, cv.d, cv::noArray(), cv.newMatrix(alpha), cv.size, CV_32FC1, x, y);
    cv::remap(resized, remapped, x, y, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(255));
    cv::resize(remapped, result, target, 0, 0, cv::INTER_LINEAR);
    return result;
}

bool samePixels(const QImage& image, const cv::Mat& expected)
{
    if (image.width() != expected.cols || image.height() != expected.rows)
        return false;
    for (int y = 0; y < image.height(); ++y) {
        if (std::memcmp(image.constScanLine(y), expected.ptr(y), expected.cols * expected.elemSize()) != 0)
            return false;
    }
    return true;
}

// Within resampling of the expected pixels, channel by channel: at most 2% of the samples more
// than a quarter of the range apart (an edge of the mask lands a pixel off at another scale).
bool resamples(const QImage& image, const cv::Mat& expected)
{
    if (image.width() != expected.cols || image.height() != expected.rows)
        return false;
    const std::size_t rowBytes = expected.cols * expected.elemSize();
    std::size_t apart = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (std::size_t i = 0; i < rowBytes; ++i)
            apart += std::abs(int(row[i]) - int(expected.ptr(y)[i])) > 64;
    }
    return apart <= rowBytes * expected.rows / 50;
}

class CameraFrameMaskImageProviderTest : public test::WarningFreeTest {
protected:
    void SetUp() override
    {
        lumivex::Device* device = devices.insert(3);
        camera = device->cameras()->insert(1);
        lumivex::test::makePinhole(*camera, 700, 690, 650, 365);
        test::distortAll(*camera);
        camera->setMask(makeMask());
        device->cameras()->insert(2);
        colour.setModel(&devices);
        gray.setModel(&devices);
        gray.setGray(true);
    }

    // The only warning of a failed request.
    std::string failure(CameraFrameMaskImageProvider& provider, const QString& id, const QSize& requested = {})
    {
        QSize size(-7, -7);
        const QImage image = provider.requestImage(id, &size, requested);
        EXPECT_TRUE(image.isNull()) << id.toStdString();
        EXPECT_EQ(size, QSize(-7, -7)) << "no size on a failure";
        const auto texts = takeWarnings();
        return texts.size() == 1 ? texts.front() : "warnings: " + std::to_string(texts.size());
    }

    lumivex::DeviceList devices;
    lumivex::Camera* camera = nullptr;
    CameraFrameMaskImageProvider colour;
    CameraFrameMaskImageProvider gray;
};

TEST_F(CameraFrameMaskImageProviderTest, ServesPaintedPixelsInColourOrTheMaskInGrey)
{
    QSize size;
    const QImage painted = colour.requestImage("3/1?id=0.42", &size, {});
    EXPECT_EQ(size, QSize(640, 512));
    ASSERT_EQ(painted.format(), QImage::Format_ARGB32);
    EXPECT_EQ(painted.pixel(400, 10), 0xFFFFFFFFu);
    EXPECT_EQ(painted.pixel(401, 10), 0xFFFFFFFFu);
    EXPECT_EQ(painted.pixel(402, 10), 0xFFFFFFFFu);
    EXPECT_EQ(painted.pixel(403, 10), 0x00000000u);
    EXPECT_EQ(painted.pixel(10, 300), 0xFFFFFFFFu);

    const QImage grey = gray.requestImage("3/1", &size, {});
    ASSERT_EQ(grey.format(), QImage::Format_Grayscale8);
    EXPECT_EQ(grey, makeMask());

    QImage rgb(4, 1, QImage::Format_RGB32);
    rgb.setPixel(0, 0, qRgb(255, 255, 255));
    rgb.setPixel(1, 0, qRgb(254, 254, 254));
    rgb.setPixel(2, 0, qRgb(0, 0, 0));
    rgb.setPixel(3, 0, qRgb(254, 255, 200));
    camera->setMask(rgb);
    const QImage fromRgb = colour.requestImage("3/1", nullptr, {});
    EXPECT_EQ(fromRgb.pixel(0, 0), 0u);
    EXPECT_EQ(fromRgb.pixel(1, 0), 0xFFFFFFFFu) << "every channel below white: painted";
    EXPECT_EQ(fromRgb.pixel(2, 0), 0xFFFFFFFFu);
    EXPECT_EQ(fromRgb.pixel(3, 0), 0u) << "its largest channel is white: free";
}

TEST_F(CameraFrameMaskImageProviderTest, ScalesToTheRequestedSize)
{
    struct Case {
        QSize requested;
        QSize expected;
    };
    for (const Case& c : {Case{{0, 0}, {640, 512}}, Case{{-1, -1}, {640, 512}}, Case{{320, 0}, {320, 256}},
             Case{{0, 256}, {320, 256}}, Case{{100, 100}, {100, 100}}}) {
        for (CameraFrameMaskImageProvider* provider : {&colour, &gray}) {
            QSize size;
            EXPECT_EQ(provider->requestImage("3/1", &size, c.requested).size(), c.expected) << c.requested.width();
            EXPECT_EQ(size, QSize(640, 512)) << "the mask's own size";
        }
    }
    const QImage half = gray.requestImage("3/1", nullptr, {320, 256});
    EXPECT_EQ(qGray(half.pixel(10, 100)), 0);
    EXPECT_EQ(qGray(half.pixel(300, 100)), 255);
}

TEST_F(CameraFrameMaskImageProviderTest, BadIdsAndSizesGiveANullImageAndOneWarning)
{
    EXPECT_NE(failure(colour, "3").find("fail to handle path \"3\""), std::string::npos);
    EXPECT_NE(failure(gray, "3/1/2").find("fail to handle path \"3/1/2\""), std::string::npos);
    EXPECT_NE(failure(colour, "").find("fail to handle path"), std::string::npos);
    EXPECT_NE(failure(colour, "3/x").find("fail to find camera 0 for device 3"), std::string::npos);
    EXPECT_NE(failure(colour, "9/1").find("fail to find device 9"), std::string::npos);
    EXPECT_NE(failure(gray, "3/7?undistort=true").find("fail to find camera 7 for device 3"), std::string::npos);
    EXPECT_NE(failure(colour, "3/2").find("mask for \"3/2\" is null"), std::string::npos);
    EXPECT_NE(failure(colour, "3/1", {100000, 10}).find("fail to scale mask for \"3/1\""), std::string::npos);
    EXPECT_NE(failure(colour, "3/1", {1, 0}).find("fail to scale mask"), std::string::npos) << "1 × 0.8 px";
    EXPECT_NE(failure(gray, "3/1", {0, 2000000000}).find("fail to scale mask"), std::string::npos) << "2.5e9 × 2e9 px";
    camera->setIntrinsicWidth(0);
    EXPECT_NE(failure(gray, "3/1?undistort=true").find("fail to resize mask for \"3/1\" , camera has invalid intrinsic size"),
        std::string::npos);
    camera->setIntrinsicWidth(1e9);
    EXPECT_NE(failure(gray, "3/1?undistort=true").find("invalid intrinsic size"), std::string::npos);
    camera->setIntrinsicWidth(1280);
    camera->setIntrinsicOpticFocalInternal({0, 690});
    EXPECT_NE(failure(colour, "3/1?undistort=true").find("no intrinsic calibration"), std::string::npos);

    CameraFrameMaskImageProvider unset;
    EXPECT_NE(failure(unset, "3/1").find("no model set"), std::string::npos);
    auto gone = std::make_unique<lumivex::DeviceList>();
    unset.setModel(gone.get());
    gone.reset();
    EXPECT_NE(failure(unset, "3/1").find("no model set"), std::string::npos);
}

TEST_F(CameraFrameMaskImageProviderTest, UndistortsLikeOpenCvWithTheOverlaysAlpha)
{
    const QImage greyMask = gray.requestImage("3/1", nullptr, {});
    const QImage colourMask = colour.requestImage("3/1", nullptr, {});
    EXPECT_EQ(gray.requestImage("3/1?undistort=True", nullptr, {}), greyMask) << "only \"true\" undistorts";
    EXPECT_EQ(gray.requestImage("3/1?undistort=1", nullptr, {}), greyMask);

    struct Case {
        QString query;
        double alpha;
    };
    // No alpha, or one outside 0..1, takes the camera's own (0.3), as the overlays do.
    for (const Case& c : {Case{"undistort=true", 0.3}, Case{"undistortAlpha=0.5&undistort=true", 0.5},
             Case{"undistort=true&undistortAlpha=1.5", 0.3}, Case{"undistort=false&undistortAlpha=1&undistort=true", 1.0}}) {
        QSize size;
        const QImage grey = gray.requestImage("3/1?id=0.1&" + c.query, &size, {});
        EXPECT_EQ(size, QSize(640, 512));
        EXPECT_TRUE(resamples(grey, openCvUndistorted(*camera, greyMask, c.alpha, {640, 512}))) << c.query.toStdString();
        const QImage painted = colour.requestImage("3/1?" + c.query, nullptr, {320, 200});
        EXPECT_TRUE(resamples(painted, openCvUndistorted(*camera, colourMask, c.alpha, {320, 200})))
            << c.query.toStdString();
        // At the calibration size the maps are OpenCV's own.
        const QImage full = gray.requestImage("3/1?" + c.query, nullptr, {1280, 720});
        EXPECT_TRUE(samePixels(full, openCvUndistorted(*camera, greyMask, c.alpha, {1280, 720}))) << c.query.toStdString();
    }

    // At alpha 1 the whole source shows, and the corners of the new image lie outside it: white.
    const QImage grey = gray.requestImage("3/1?undistort=true&undistortAlpha=1", nullptr, {});
    const QImage painted = colour.requestImage("3/1?undistort=true&undistortAlpha=1", nullptr, {});
    EXPECT_EQ(qGray(grey.pixel(634, 0)), 255);
    EXPECT_EQ(painted.pixel(634, 0), 0xFFFFFFFFu);
    EXPECT_EQ(painted.pixel(634, 3), 0u) << "just below it, the free side of the mask";
    EXPECT_EQ(qGray(grey.pixel(450, 256)), 255) << "inside the free half";
    EXPECT_EQ(painted.pixel(450, 256), 0u);
    EXPECT_EQ(qGray(grey.pixel(150, 256)), 0) << "inside the painted half";

    // A calibration seen before, then changed: the maps follow the camera.
    camera->setIntrinsicDistortionK1(-0.1);
    const QImage changed = gray.requestImage("3/1?undistort=true", nullptr, {});
    EXPECT_TRUE(resamples(changed, openCvUndistorted(*camera, greyMask, 0.3, {640, 512})));
    camera->setIntrinsicWidth(1000);
    camera->setIntrinsicHeight(800);
    const QImage resized = gray.requestImage("3/1?undistort=true", nullptr, {});
    EXPECT_TRUE(resamples(resized, openCvUndistorted(*camera, greyMask, 0.3, {640, 512}))) << "another calibration size";
}

// The maps follow the image asked for: a thumbnail of a camera calibrated at 4000 × 2250 costs
// a thumbnail's maps, not the calibration image's (9 Mpx: 130 MB of maps and images).
TEST_F(CameraFrameMaskImageProviderTest, ASmallImageOfALargeCalibrationBuildsSmallMaps)
{
    lumivex::test::makeSizedPinhole(*camera, 4000, 2250, 2200, 2150, 2000, 1125);
    test::distortAll(*camera);
    const QImage greyMask = gray.requestImage("3/1", nullptr, {});
    common::testing::MallocCounter counter;
    const QImage thumbnail = gray.requestImage("3/1?undistort=true", nullptr, {128, 72});
    EXPECT_LT(counter.peakGrowth(), 4 << 20);
    EXPECT_TRUE(resamples(thumbnail, openCvUndistorted(*camera, greyMask, 0.3, {128, 72})));
}

} // namespace
} // namespace tesmir
