// Projection between the world (metres) and a camera's image (normalised positions).
#include "lumivex/Camera.h"
#include "lumivex/CameraMatrix.h"
#include "lumivex/Logger.h"

#include <opencv2/calib3d.hpp>

#include <cmath>
#include <cstring>
#include <limits>

namespace lumivex {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

const void* pointerOf(const Camera* camera)
{
    return static_cast<const void*>(camera);
}

// An image size as OpenCV takes it: not finite or not positive gives 0, too large is clamped.
int imageSize(double value)
{
    if (!std::isfinite(value) || value < 1)
        return 0;
    constexpr double max = std::numeric_limits<int>::max();
    // Clamped before the cast, because converting a double beyond the int range is undefined.
    return value >= max ? std::numeric_limits<int>::max() : static_cast<int>(value);
}

cv::Matx33d notFinite()
{
    return cv::Matx33d::all(NaN);
}

// The closed-form inverse; zero when the determinant is exactly 0.
cv::Matx33d inverse(const cv::Matx33d& m)
{
    const double det = cv::determinant(m);
    if (det == 0)
        return cv::Matx33d::zeros();
    // The transposed cofactors, row by row. For focal lengths of 1000 and centre (640, 360) the
    // determinant is 1000000, and the inverse takes pixel (640, 360, 1) to the ray (0, 0, 1).
    const cv::Matx33d adjugate(m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1), m(0, 2) * m(2, 1) - m(0, 1) * m(2, 2),
        m(0, 1) * m(1, 2) - m(0, 2) * m(1, 1), m(1, 2) * m(2, 0) - m(1, 0) * m(2, 2),
        m(0, 0) * m(2, 2) - m(0, 2) * m(2, 0), m(0, 2) * m(1, 0) - m(0, 0) * m(1, 2),
        m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0), m(0, 1) * m(2, 0) - m(0, 0) * m(2, 1),
        m(0, 0) * m(1, 1) - m(0, 1) * m(1, 0));
    return adjugate * (1.0 / det);
}

bool finite(const cv::Vec3d& v)
{
    return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
}

} // namespace

cv::Matx33d cvGetCameraMatrix(const Camera* camera, bool undistort, std::optional<double> alpha)
{
    if (!camera)
        return cv::Matx33d::zeros();
    if (!undistort)
        return camera->intrinsicMatrix();
    return camera->undistortedMatrix(alpha.value_or(camera->intrinsicUndistortAlpha()));
}

cv::Matx33d Camera::intrinsicMatrix() const
{
    const auto& focal = intrinsicOpticFocalInternal();
    const auto& center = intrinsicOpticCenterInternal();
    return {focal[0], 0, center[0], 0, focal[1], center[1], 0, 0, 1};
}

Camera::Distortion Camera::distortion() const
{
    Distortion d;
    // OpenCV reads these by position, with P1 and P2 between K2 and K3; another order would raise
    // no error but bend the image wrongly.
    const double values[] = {intrinsicDistortionK1(), intrinsicDistortionK2(), intrinsicDistortionP1(),
        intrinsicDistortionP2(), intrinsicDistortionK3(), intrinsicDistortionK4(), intrinsicDistortionK5(),
        intrinsicDistortionK6(), intrinsicDistortionS1(), intrinsicDistortionS2(), intrinsicDistortionS3(),
        intrinsicDistortionS4(), intrinsicDistortionTauX(), intrinsicDistortionTauY()};
    std::copy(std::begin(values), std::end(values), d.val);
    return d;
}

cv::Vec3d Camera::rotationVector() const
{
    const auto& r = extrinsicRotationInternal();
    return {r[0], r[1], r[2]};
}

cv::Vec3d Camera::translation() const
{
    const auto& p = extrinsicPositionInternal();
    // x and y change sign and z does not, so position (1, 2, 3) gives (-1, -2, 3). Projection, its
    // inverse and the sight test all take the translation from here and so agree on the
    // convention.
    return {-p[0], -p[1], p[2]};
}

// An alpha outside 0..1, NaN included, gives an empty optional, on which cvGetCameraMatrix takes
// the camera's own alpha; -1 thus selects the camera's setting.
std::optional<double> Camera::alphaArgument(double undistortAlpha)
{
    if (undistortAlpha >= 0 && undistortAlpha <= 1)
        return undistortAlpha;
    return {};
}

// Keeps only the last matrix, with the inputs it came from, so alternating between two alphas
// recomputes it at each call.
cv::Matx33d Camera::undistortedMatrix(double alpha) const
{
    const cv::Matx33d k = intrinsicMatrix();
    const Distortion d = distortion();
    // Slots 0 to 3 hold the matrix, 4 to 17 the distortion, 18 and 19 the size, 20 alpha. A
    // further value that affects the result needs a slot too, or a stale matrix would be returned.
    std::array<double, 21> inputs;
    inputs[0] = k(0, 0);
    inputs[1] = k(1, 1);
    inputs[2] = k(0, 2);
    inputs[3] = k(1, 2);
    std::copy(d.val, d.val + 14, inputs.begin() + 4);
    inputs[18] = intrinsicWidth();
    inputs[19] = intrinsicHeight();
    inputs[20] = alpha;
    // Bitwise, so that unchanged NaN inputs find the matrix too.
    if (_undistorted.valid && std::memcmp(inputs.data(), _undistorted.inputs.data(), sizeof inputs) == 0)
        return _undistorted.matrix;

    const cv::Size size(imageSize(intrinsicWidth()), imageSize(intrinsicHeight()));
    cv::Matx33d result = notFinite();
    if (size.width == 0 || size.height == 0) {
        Logger::CAMERA_CAMERA->error("[{}] Calibration size isn't correct ({}x{}). Fail to undistort.", pointerOf(this),
            intrinsicWidth(), intrinsicHeight());
    } else {
        try {
            result = cv::getOptimalNewCameraMatrix(k, d, size, alpha, size, nullptr, false);
        } catch (const cv::Exception& e) {
            Logger::CAMERA_CAMERA->error("[{}] Fail to undistort: {}", pointerOf(this), e.what());
        }
    }
    // A failed result is kept too, so repeated calls with the same bad inputs log the error once.
    _undistorted = {inputs, result, true};
    return result;
}

QVector<QVector2D> Camera::getVideoPositions(const QVector<QVector3D>& worldPoints, bool undistort, double undistortAlpha) const
{
    // This member buffer is the hidden input of projectWorldPoints and must be filled just before
    // that call.
    _worldPoints.clear();
    for (const QVector3D& p : worldPoints)
        _worldPoints.emplace_back(p.x(), p.y(), p.z());
    return projectWorldPoints(undistort, undistortAlpha);
}

QVector<QVector2D> Camera::projectWorldPoints(bool undistort, double undistortAlpha) const
{
    if (width() < 1 || height() < 1) {
        _sizeLines.error(
            "[{}] Camera size isn't correct ({}x{}). Fail to getVideoPosition.", pointerOf(this), width(), height());
        return {};
    }
    const cv::Matx33d matrix = cvGetCameraMatrix(this, undistort, alphaArgument(undistortAlpha));
    // An undistorted image has no lens distortion left, so K′ goes with zero coefficients.
    const Distortion d = undistort ? Distortion::zeros() : distortion();
    try {
        cv::projectPoints(_worldPoints, rotationVector(), translation(), matrix, d, _imagePoints);
    } catch (const cv::Exception& e) {
        Logger::CAMERA_CAMERA->error("[{}] Fail to getVideoPosition: {}", pointerOf(this), e.what());
        return {};
    }
    // Pixels become fractions of the image: at a width of 1280, 640 gives 0.5. Points outside the
    // picture are kept, with values below 0 or above 1.
    QVector<QVector2D> result;
    result.reserve(int(_imagePoints.size()));
    for (const cv::Point2d& p : _imagePoints)
        result.append(QVector2D(float(p.x / width()), float(p.y / height())));
    return result;
}

QVector2D Camera::getVideoPosition(double x, double y, double z, bool undistort, double undistortAlpha) const
{
    _worldPoints.assign(1, cv::Point3d(x, y, z));
    const QVector<QVector2D> positions = projectWorldPoints(undistort, undistortAlpha);
    // An empty list means the projection failed; the NaN pair passes that on to the caller.
    return positions.isEmpty() ? QVector2D(float(NaN), float(NaN)) : positions.front();
}

// Turns the image position into a ray, rotates it into the world and scales it to meet the plane z
// = worldZ. With no rotation and translation (0, 0, 5), the ray (0.1, 0, 1) and plane 0 give a
// scale of 5 and the point (0.5, 0, 0).
QVector3D Camera::getWorldPosition(double x, double y, double worldZ, bool undistort, double undistortAlpha) const
{
    const QVector3D none{float(NaN), float(NaN), float(NaN)};
    double u = x * width();
    double v = y * height();
    const cv::Matx33d m = cvGetCameraMatrix(this, undistort, alphaArgument(undistortAlpha));
    if (!undistort) {
        try {
            std::vector<cv::Point2d> ideal;
            // The position lies in the distorted image, so the distortion is taken out first;
            // passing m again as the last argument returns pixels instead of normalised
            // coordinates. The clamp then bounds the iterative result to half an image beyond each
            // edge, u to -640..1920 at a width of 1280.
            cv::undistortPoints(std::vector<cv::Point2d>{{u, v}}, ideal, m, distortion(), cv::noArray(), m);
            u = std::clamp(ideal.at(0).x, -0.5 * width(), 1.5 * width());
            v = std::clamp(ideal.at(0).y, -0.5 * height(), 1.5 * height());
        } catch (const cv::Exception& e) {
            Logger::CAMERA_CAMERA->error("[{}] Fail to getWorldPosition: {}", pointerOf(this), e.what());
            return none;
        }
    }
    cv::Matx33d rotation;
    cv::Rodrigues(rotationVector(), rotation);
    const cv::Matx33d inverseMatrix = inverse(m);
    // Zero is how inverse() reports a singular matrix. A K′ that could not be computed is NaN,
    // passes this test and is caught by finite() below.
    if (inverseMatrix == cv::Matx33d::zeros()) {
        Logger::CAMERA_CAMERA->error("[{}] Fail to getWorldPosition: the camera matrix is singular", pointerOf(this));
        return none;
    }
    const cv::Matx33d inverseRotation = rotation.inv(cv::DECOMP_LU);
    const cv::Vec3d left = inverseRotation * inverseMatrix * cv::Vec3d(u, v, 1);
    const cv::Vec3d right = inverseRotation * translation();
    const cv::Vec3d result = left[2] == 0 ? cv::Vec3d::all(NaN) : left * ((worldZ + right[2]) / left[2]) - right;
    if (!finite(result)) {
        Logger::CAMERA_CAMERA->error("[{}] Fail to getWorldPosition: the ray misses the plane z = {}", pointerOf(this), worldZ);
        return none;
    }
    return QVector3D(float(result[0]), float(result[1]), float(result[2]));
}

// Tests the point against the undistorted view at alpha 0, taking the picture as twice the optical
// centre in each direction. amountOutside widens each side by that share of the centre: with cx =
// 640, 0.1 accepts u from -64 to 1344.
bool Camera::isWorldPositionInSight(double x, double y, double z, double amountOutside) const
{
    const cv::Vec3d world(x, y, z);
    cv::Matx33d rotation;
    cv::Rodrigues(rotationVector(), rotation);
    const cv::Vec3d inCamera = rotation * world + translation();
    // Written as a negation so that a NaN depth is rejected along with points in or behind the
    // camera plane; it also keeps the divisions below from a zero depth.
    if (!(inCamera[2] > 0))
        return false;
    const cv::Matx33d matrix = cvGetCameraMatrix(this, true, 0.0);
    const cv::Vec3d image = matrix * inCamera;
    const double u = image[0] / image[2];
    const double v = image[1] / image[2];
    const double cx = float(intrinsicOpticCenterInternal()[0]);
    const double cy = float(intrinsicOpticCenterInternal()[1]);
    const double a = amountOutside;
    // Each comparison with NaN is false, so a matrix that could not be computed means not in
    // sight.
    return -a * cx <= u && u <= 2 * cx + a * cx && -a * cy <= v && v <= 2 * cy + a * cy;
}

void Camera::computeCalibrationPointPositionFromExtrinsic()
{
    if (!calibrationMarkers())
        return;
    for (const auto& row : calibrationPoints()->rows()) {
        const CalibrationMarker* marker = calibrationMarkers()->item(row.item->markerUid());
        if (!marker)
            continue;
        const QVector3D world = marker->position();
        const QVector2D image = getVideoPosition(world.x(), world.y(), world.z());
        // Without a result (the error is logged) the point stays where it is.
        if (std::isfinite(image.x()) && std::isfinite(image.y()))
            row.item->setPosition(image);
    }
}

} // namespace lumivex
