/*
 * Tests the Kalman filter that tracks an object's position and speed, along with the system model
 * beneath it. A Python script computes reference scenarios as JSON, and the filter replays their
 * steps and compares state, covariance and time step after each one. Other tests cover the edges:
 * tiny or non-finite input, the process noise kept until a parameter changes, and the linear
 * shortcut against the full unscented transform. The last two force the covariance square root to
 * fail and check which parts of the estimate survive.
 */
#include "engines/ObjectKalmanFilter.h"
#include "engines/okf/SystemModel.h"
#include "platform/ukf/UnscentedKalmanFilter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace tesmir {
namespace {

using Vector3 = ObjectKalmanFilter::Vector3;

// Entries that are missing or not numbers read as 0.
Vector3 vector3(const QJsonValue& value)
{
    const QJsonArray a = value.toArray();
    return {a.at(0).toDouble(), a.at(1).toDouble(), a.at(2).toDouble()};
}

void expectClose(double actual, double expected, const std::string& where)
{
    // The tolerance is absolute up to 1 and relative above: 1e-9 for an expected 0.5, 2e-6 for
    // 2000.
    EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::abs(expected))) << where;
}

QJsonArray referenceScenarios()
{
    QProcess python;
    python.start(ENGINES_NUMPY_PYTHON, {OBJECT_KALMAN_REFERENCE});
    // EXPECT and not ASSERT, because ASSERT returns without a value and can't be used in a
    // function that returns one. After a failure the function goes on, and output that doesn't
    // parse becomes an empty array.
    EXPECT_TRUE(python.waitForFinished(120000)) << python.errorString().toStdString();
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

TEST(ObjectKalmanFilter, MatchesAnIndependentComputation)
{
    const QJsonArray scenarios = referenceScenarios();
    // Without this check an empty reference would skip the loop and compare nothing.
    ASSERT_FALSE(scenarios.isEmpty());
    for (const QJsonValue& scenario : scenarios) {
        // One filter per scenario: its steps build on each other, so an early difference also
        // shows in the steps after it.
        ObjectKalmanFilter filter;
        int index = 0;
        for (const QJsonValue& value : scenario["steps"].toArray()) {
            const QJsonObject step = value.toObject();
            const QString op = step["op"].toString();
            if (op == "init")
                filter.init(vector3(step["position"]), vector3(step["speed"]));
            else if (op == "predict")
                filter.predict(static_cast<std::uint64_t>(step["ms"].toInt()));
            else if (op == "update")
                filter.update(vector3(step["position"]), vector3(step["noise"]));
            else if (op == "deviation")
                filter.setSystemNoiseAccelerationStandardDeviation(vector3(step["value"]));
            else
                FAIL() << op.toStdString();
            const std::string where = scenario["name"].toString().toStdString() + " step " + std::to_string(index++);
            const QJsonArray x = step["x"].toArray();
            const Vector3 position = filter.position();
            const Vector3 speed = filter.speed();
            const double state[6] = {position.x(), position.y(), position.z(), speed.x(), speed.y(), speed.z()};
            for (int i = 0; i < 6; ++i)
                expectClose(state[i], x.at(i).toDouble(), where + " x" + std::to_string(i));
            const QJsonArray p = step["p"].toArray();
            // The reference lists the 6 by 6 matrix row by row: entry 8 is row 1, column 2.
            for (int i = 0; i < 36; ++i)
                expectClose(filter.covariance()(i / 6, i % 6), p.at(i).toDouble(), where + " P" + std::to_string(i));
            EXPECT_EQ(filter.delta(), static_cast<std::uint64_t>(step["delta"].toInt())) << where;
        }
    }
}

TEST(ObjectKalmanFilter, NoiseBelowTheFloorOrNotANumberCountsAsTheFloor)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ObjectKalmanFilter floor;
    floor.update({1, 2, 3}, {1e-6, 1e-6, 1e-6});
    // The last case mixes a negative, a too small and a not-a-number value, so the floor has to
    // apply to each axis by itself. Results are compared exactly, since equal noise must lead to
    // the same arithmetic.
    for (const Vector3& noise : {Vector3{0, 0, 0}, Vector3{nan, nan, nan}, Vector3{-1, 1e-9, -nan}}) {
        ObjectKalmanFilter filter;
        filter.update({1, 2, 3}, noise);
        EXPECT_EQ(filter.covariance(), floor.covariance());
        EXPECT_EQ(filter.position().x(), floor.position().x());
    }
}

// A position that is not finite is no measure, nor a seed: the estimate stays what it was.
TEST(ObjectKalmanFilter, NonFiniteMeasuresAndSeedsChangeNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    ObjectKalmanFilter expected;
    expected.init({1, 2, 3}, {0.5, 0, 0});
    expected.predict(40);
    const auto same = [&](const ObjectKalmanFilter& filter) {
        return filter.position().x() == expected.position().x() && filter.speed().x() == expected.speed().x()
            && filter.covariance() == expected.covariance();
    };
    const Vector3 finite{1, 1, 1};
    // One bad value per axis of the position, then an infinite noise. Infinite noise drops the
    // whole measure, whereas noise that is not a number counts as the floor.
    const std::pair<Vector3, Vector3> measures[] = {
        {{nan, 2, 3}, finite}, {{1, inf, 3}, finite}, {{1, 2, -inf}, finite}, {{1, 2, 3}, {0.1, inf, 0.1}}};
    for (const auto& [position, noise] : measures) {
        ObjectKalmanFilter filter;
        filter.init({1, 2, 3}, {0.5, 0, 0});
        filter.predict(40);
        filter.update(position, noise);
        EXPECT_TRUE(same(filter)) << position.x() << " " << position.y() << " " << position.z() << " " << noise.y();
        // One seed has a bad position and the other a bad speed. Either has to be refused whole,
        // or its zeros would show in the estimate.
        filter.init({nan, 0, 0}, {0, 0, 0});
        filter.init({0, 0, 0}, {0, inf, 0});
        EXPECT_TRUE(same(filter)) << "seeded";
    }
}

TEST(ObjectKalmanFilter, EqualDeviationsOrTimeStepDoNotRecomputeTheProcessNoise)
{
    okf::SystemModel model;
    const okf::SystemModel::Covariance computed = model.q;
    // A new model has deviations 4, 4, 1 and a step of 0.001 s. Per axis the noise is the squared
    // deviation times dt^4/4 for position, dt^3/2 between position and speed, and dt^2 for speed:
    // 16 * 2.5e-13, 16 * 5e-10 and 16 * 1e-6 on x.
    EXPECT_DOUBLE_EQ(computed(0, 0), 16 * 2.5e-13);
    EXPECT_DOUBLE_EQ(computed(0, 3), 16 * 5e-10);
    EXPECT_DOUBLE_EQ(computed(3, 3), 16 * 1e-6);
    EXPECT_DOUBLE_EQ(computed(5, 5), 1e-6);
    // Marks the matrix with a value no computation gives, so a recomputation would show. The
    // setters return whether they recomputed.
    model.q.setConstant(7);
    EXPECT_FALSE(model.setSystemNoiseAccelerationStandardDeviation({4, 4, 1}));
    EXPECT_FALSE(model.setDt(0.001));
    EXPECT_EQ(model.q, okf::SystemModel::Covariance::Constant(7));
    EXPECT_TRUE(model.setSystemNoiseAccelerationStandardDeviation({4, 4, 2}));
    EXPECT_DOUBLE_EQ(model.q(5, 5), 4e-6);
    EXPECT_TRUE(model.setDt(0.002));
    // Doubling the step multiplies dt^2 by four.
    EXPECT_DOUBLE_EQ(model.q(5, 5), 4 * 4e-6);
}

// Under the speed cap the motion is linear, and its closed form is the unscented transform; a
// sigma point past the cap sends the prediction through the transform itself.
TEST(ObjectKalmanFilter, PredictionUnderTheCapIsTheUnscentedTransform)
{
    using Filter = ukf::UnscentedKalmanFilter<6>;
    okf::SystemModel model;
    model.setDt(0.033);
    model.setSystemNoiseAccelerationStandardDeviation({50, 40, 3});
    // Eigen's Random draws from std::rand, so a fixed seed repeats the same matrices in each run.
    std::srand(85);
    for (int round = 0; round < 20; ++round) {
        const okf::SystemModel::Covariance a = okf::SystemModel::Covariance::Random();
        Filter sigma;
        sigma.state() = okf::State<double>::Random();
        // A matrix times its transpose can have zero eigenvalues. The added 0.1 on the diagonal
        // makes it positive definite, which the square root needs.
        sigma.covariance() = a * a.transpose() + 0.1 * okf::SystemModel::Covariance::Identity();
        ASSERT_TRUE(model.capsNone(sigma.state(), sigma.sigmaSpread())) << round;
        // Copied before sigma.predict overwrites both, so the two ways start from the same
        // estimate.
        okf::State<double> x = sigma.state();
        okf::SystemModel::Covariance p = sigma.covariance();
        sigma.predict([&model](const okf::State<double>& s) { return model.f(s); }, model.q);
        model.predictLinear(x, p, 0.033);
        EXPECT_TRUE(x.isApprox(sigma.state(), 1e-12)) << round;
        EXPECT_TRUE(p.isApprox(sigma.covariance(), 1e-12)) << round;
    }
    // Sigma points 0.1 * sqrt(6) m/s either side of the mean velocity on each axis.
    Filter fast;
    fast.covariance() *= 0.01;
    const auto capsNoneAt = [&](double vx, double vy) {
        fast.state() << 0, 0, 0, vx, vy, 0;
        return model.capsNone(fast.state(), fast.sigmaSpread());
    };
    // The spread is about 0.245 and the cap 10 m/s: 9.7 reaches 9.945 and stays under, 9.8 reaches
    // 10.045. The cap applies to the combined speed, as 7.2 on both axes makes 10.18.
    EXPECT_TRUE(capsNoneAt(9.7, 0));
    EXPECT_FALSE(capsNoneAt(9.8, 0));
    EXPECT_FALSE(capsNoneAt(0, -9.8));
    EXPECT_FALSE(capsNoneAt(7.2, 7.2)) << "the mean itself past the cap";
}

// The part both failures share. Each test adds the name of the step that failed and the line end.
const std::string ERROR_TEXT = "Computation error : UnscentedKalmanFilter::computeSigmaPoints(): Covariance matrix is not "
                               "positive definite. Fail to compute square root of covariance matrix., fail to ";

ObjectKalmanFilter::Covariance notPositiveDefinite()
{
    // A variance of -1 has no real square root, so the sigma points can't be computed.
    ObjectKalmanFilter::Covariance p = ObjectKalmanFilter::Covariance::Identity();
    p(0, 0) = -1;
    return p;
}

TEST(ObjectKalmanFilter, FailedPredictionKeepsTheEstimate)
{
    ObjectKalmanFilter filter;
    filter.init({1, 2, 3}, {0.5, 0, 0});
    filter.setCovariance(notPositiveDefinite());
    ::testing::internal::CaptureStderr();
    filter.predict(40);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), ERROR_TEXT + "predict 3d kalman\n");
    EXPECT_EQ(filter.position().x(), 1);
    EXPECT_EQ(filter.speed().x(), 0.5);
    EXPECT_EQ(filter.covariance(), notPositiveDefinite());
    // The time step is recorded although the prediction failed.
    EXPECT_EQ(filter.delta(), 40u);
}

TEST(ObjectKalmanFilter, FailedCorrectionReseedsOnTheMeasure)
{
    ObjectKalmanFilter filter;
    filter.init({1, 2, 3}, {0.5, 0.25, 0});
    filter.setCovariance(notPositiveDefinite());
    ::testing::internal::CaptureStderr();
    filter.update({4, 5, 6}, {0.1, 0.1, 0.1});
    // The millisecond predicted first fails too; the correction still runs.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), ERROR_TEXT + "predict 3d kalman\n" + ERROR_TEXT + "update 3d kalman\n");
    // The position jumps to the measure, while speed and covariance stay as they were before the
    // update.
    EXPECT_EQ(filter.position().x(), 4);
    EXPECT_EQ(filter.position().z(), 6);
    EXPECT_EQ(filter.speed().x(), 0.5);
    EXPECT_EQ(filter.speed().y(), 0.25);
    EXPECT_EQ(filter.delta(), 1u);
    EXPECT_EQ(filter.covariance(), notPositiveDefinite());
}

} // namespace
} // namespace tesmir
