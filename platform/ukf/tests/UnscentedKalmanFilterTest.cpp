/*
 * Checks the filter against results computed another way: the plain Kalman equations for linear
 * models, Eigen's Cholesky factor for the sigma spread, and the sigma-point update for the closed
 * form. The two-state tests share F and H through move() and observe(), while the six-state
 * comparisons draw random covariances from a fixed seed. The other tests pin the weights, the
 * error path, which must leave the estimate as it was, and the absence of heap allocations in a
 * step.
 */
#include "platform/ukf/UnscentedKalmanFilter.h"

#include "common/testing/MallocCounter.h"

#include <Eigen/Cholesky>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using Filter = ukf::UnscentedKalmanFilter<2>;
using Vector2 = Eigen::Vector2d;
using Matrix2 = Eigen::Matrix2d;
using Measurement = Eigen::Matrix<double, 1, 1>;

// A position and velocity moved by a linear model: the unscented transform is exact there, so
// the filter must give what the plain linear Kalman equations give.
const Matrix2 F = (Matrix2() << 1, 0.1, 0, 1).finished();
const Eigen::RowVector2d H(1, 0);

Vector2 move(const Vector2& x) { return F * x; }
Measurement observe(const Vector2& x) { return H * x; }

TEST(UnscentedKalmanFilter, WeightsOfTheScaledTransform)
{
    const Filter filter(0.5, 2, 1);
    // lambda = alpha^2 (n + kappa) - n
    EXPECT_DOUBLE_EQ(filter.lambda(), 0.25 * 3 - 2);
    EXPECT_DOUBLE_EQ(filter.gamma(), std::sqrt(0.75));
    // Here n + lambda is 0.75, so the centre weight is -1.25 / 0.75 = -5/3 and each of the four
    // others is 1 / 1.5 = 2/3, which add up to 1. A negative centre weight is therefore normal.
    EXPECT_NEAR(filter.meanWeights().sum(), 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(filter.covarianceWeights()(0), filter.meanWeights()(0) + 1 - 0.25 + 2);
}

TEST(UnscentedKalmanFilter, LinearModelsMatchTheLinearFilter)
{
    struct Case {
        double alpha, beta, kappa;
    };
    // The cases give lambda 0, -1.25 and 3, and none of this may show in the result. Under a
    // linear model the centre point lands on the mean, so its covariance weight, the one place
    // where beta enters, multiplies a zero deviation.
    for (const Case& c : {Case{1, 2, 0}, Case{0.5, 2, 1}, Case{1, 0, 3}}) {
        Filter filter(c.alpha, c.beta, c.kappa);
        filter.state() << 1, 2;
        filter.covariance() << 2, 0.3, 0.3, 1;
        Vector2 x = filter.state();
        Matrix2 p = filter.covariance();
        const Matrix2 q = (Matrix2() << 0.01, 0.002, 0.002, 0.04).finished();
        const Measurement r = Measurement::Constant(0.5);
        for (double z : {1.3, 1.1, 1.7, 2.4}) {
            filter.predict(move, q);
            x = F * x;
            p = F * p * F.transpose() + q;
            const Measurement measured = Measurement::Constant(z);
            filter.update<1>(observe, measured, r);
            const Measurement s = H * p * H.transpose() + r;
            const Vector2 k = p * H.transpose() * s.inverse();
            x += k * (measured - H * x);
            // Since k * s equals p * H^T, this is the usual reduction by k * H * p, written in the
            // form the filter's own correction uses.
            p -= k * s * k.transpose();
            EXPECT_TRUE(filter.state().isApprox(x, 1e-12)) << c.alpha << " " << z;
            EXPECT_TRUE(filter.covariance().isApprox(p, 1e-12)) << c.alpha << " " << z;
        }
    }
}

TEST(UnscentedKalmanFilter, CovarianceNotPositiveDefiniteRaisesAndKeepsTheEstimate)
{
    Filter filter;
    filter.state() << 3, 4;
    // Symmetric but indefinite: the first pivot is 1 and the factor's entry below it 2, so the
    // second pivot is 1 - 2 * 2 = -3 and the factorisation throws.
    filter.covariance() << 1, 2, 2, 1;
    const Vector2 x = filter.state();
    const Matrix2 p = filter.covariance();
    const auto expectRaises = [&](auto step) {
        try {
            step();
            ADD_FAILURE() << "no error";
        } catch (const ukf::ComputationError& error) {
            EXPECT_STREQ(error.what(),
                "UnscentedKalmanFilter::computeSigmaPoints(): Covariance matrix is not positive definite. Fail to "
                "compute square root of covariance matrix.");
        }
        // Exact comparison is right here: both steps compute the spread before they first write to
        // x or P, so no rounding can have crept in.
        EXPECT_EQ(filter.state(), x);
        EXPECT_EQ(filter.covariance(), p);
    };
    expectRaises([&] { filter.predict(move, Matrix2::Zero()); });
    expectRaises([&] { filter.update<1>(observe, Measurement::Constant(1), Measurement::Constant(1)); });
}

// The factorisation written out gives Eigen's factor, on a dense covariance and on one whose
// elements fall into groups that never correlate (its zeros passed over).
TEST(UnscentedKalmanFilter, SigmaSpreadIsGammaTimesTheCholeskyFactor)
{
    using Filter6 = ukf::UnscentedKalmanFilter<6>;
    // Eigen's Random() draws from std::rand, so the fixed seed repeats the same matrices on each
    // run with the same library.
    std::srand(86);
    for (const bool grouped : {false, true}) {
        for (int round = 0; round < 10; ++round) {
            const Filter6::Covariance a = Filter6::Covariance::Random();
            // a * a^T alone may be close to singular; the added term keeps each eigenvalue at 0.1
            // or more, up to rounding.
            Filter6::Covariance p = a * a.transpose() + 0.1 * Filter6::Covariance::Identity();
            if (grouped) {
                // Elements i and i + 3 correlate, no other pair does.
                for (int i = 0; i < 6; ++i) {
                    // What stays are three separate 2x2 principal blocks, (0, 3), (1, 4) and (2,
                    // 5). Principal blocks of a positive definite matrix are positive definite, so
                    // the thinned matrix still factors.
                    for (int j = 0; j < 6; ++j)
                        p(i, j) = i == j || std::abs(i - j) == 3 ? p(i, j) : 0;
                }
            }
            Filter6 filter;
            filter.covariance() = p;
            // Converting matrixL() to a full matrix fills the upper triangle with zeros, as in
            // sigmaSpread(), so the whole matrices can be compared.
            const Filter6::Covariance expected = filter.gamma() * Filter6::Covariance(Eigen::LLT<Filter6::Covariance>(p).matrixL());
            EXPECT_TRUE(filter.sigmaSpread().isApprox(expected, 1e-13)) << grouped << " " << round;
        }
    }
}

// The closed form for a measure of the leading elements gives the unscented correction, reads
// the covariance's lower triangle alone as the sigma points do, and fails where they fail.
TEST(UnscentedKalmanFilter, LeadingMeasureIsTheUnscentedCorrection)
{
    using Filter6 = ukf::UnscentedKalmanFilter<6>;
    using Vector6 = Eigen::Matrix<double, 6, 1>;
    // The explicit Vector3d returns values; a bare head<3>() would make the lambda return a view
    // into x.
    const auto position = [](const Vector6& x) { return Eigen::Vector3d(x.head<3>()); };
    std::srand(85);
    for (int round = 0; round < 20; ++round) {
        const Filter6::Covariance a = Filter6::Covariance::Random();
        Filter6 sigma;
        sigma.state() = Vector6::Random();
        sigma.covariance() = a * a.transpose() + 0.1 * Filter6::Covariance::Identity();
        // Rounding leaves the upper triangle a little off; neither form reads it.
        for (int column = 1; column < 6; ++column)
            sigma.covariance().col(column).head(column).array() += 1e-3;
        // The copy takes over the disturbed upper triangle as well. Its offset of 1e-3 is far
        // above the tolerance of 1e-11, so a form that read it would stand out.
        Filter6 leading = sigma;
        const Eigen::Vector3d z = Eigen::Vector3d::Random();
        const Eigen::Matrix3d r = Eigen::Vector3d(0.2, 0.3, 0.5).asDiagonal();
        sigma.update<3>(position, z, r);
        leading.updateLeading<3>(z, r);
        EXPECT_TRUE(leading.state().isApprox(sigma.state(), 1e-11)) << round;
        EXPECT_TRUE(leading.covariance().isApprox(sigma.covariance(), 1e-11)) << round;
    }
    Filter6 failing;
    // The rest of P is still the identity, so the third pivot is -1. updateLeading calls
    // sigmaSpread() just for this check, before it writes x or P.
    failing.covariance()(2, 2) = -1;
    const Filter6::Covariance p = failing.covariance();
    EXPECT_THROW(failing.updateLeading<3>(Eigen::Vector3d(1, 2, 3), Eigen::Matrix3d::Identity()), ukf::ComputationError);
    EXPECT_EQ(failing.covariance(), p);
    EXPECT_EQ(failing.state(), Vector6::Zero());
}

TEST(UnscentedKalmanFilter, StepsAllocateNothing)
{
    ukf::UnscentedKalmanFilter<6> filter;
    using Vector6 = Eigen::Matrix<double, 6, 1>;
    const auto same = [](const Vector6& x) { return x; };
    const auto position = [](const Vector6& x) { return Eigen::Vector3d(x.head<3>()); };
    const Eigen::Matrix<double, 6, 6> q = Eigen::Matrix<double, 6, 6>::Identity() * 0.01;
    const Eigen::Vector3d z(1, 2, 3);
    const Eigen::Matrix3d r = Eigen::Matrix3d::Identity();
    // Declared after the inputs, so that the count is about the steps.
    common::testing::MallocCounter counter;
    for (int i = 0; i < 10; ++i) {
        // Each prediction adds 0.01 to the diagonal and the update shrinks the measured part
        // without reaching zero, so P stays positive definite and no round throws.
        filter.predict(same, q);
        filter.update<3>(position, z, r);
    }
    EXPECT_EQ(counter.allocations(), 0u);
}

} // namespace
