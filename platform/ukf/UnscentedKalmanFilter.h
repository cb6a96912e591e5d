#pragma once

#include "platform/ukf/ComputationError.h"

#include <Eigen/Core>
#include <Eigen/LU>

#include <cmath>

namespace ukf {

// The unscented Kalman filter over an N-element state, with the scaled unscented transform
// (alpha, beta, kappa). The caller supplies the models as callables, so one filter serves any
// motion and measurement model; sizes are template parameters and every matrix is of fixed size,
// so a step allocates nothing. The sigma points live only during a step: the object holds the
// estimate and the weights alone.
template <int N>
class UnscentedKalmanFilter {
public:
    static constexpr int SIGMA_POINTS = 2 * N + 1;
    using State = Eigen::Matrix<double, N, 1>;
    using Covariance = Eigen::Matrix<double, N, N>;
    using SigmaPoints = Eigen::Matrix<double, N, SIGMA_POINTS>;
    using Weights = Eigen::Matrix<double, SIGMA_POINTS, 1>;

    explicit UnscentedKalmanFilter(double alpha = 1, double beta = 2, double kappa = 0)
    {
        _lambda = alpha * alpha * (N + kappa) - N;
        _gamma = std::sqrt(N + _lambda);
        _meanWeights.setConstant(1 / (2 * (N + _lambda)));
        _covarianceWeights = _meanWeights;
        _meanWeights(0) = _lambda / (N + _lambda);
        _covarianceWeights(0) = _meanWeights(0) + (1 - alpha * alpha + beta);
    }

    State& state() { return _x; }
    const State& state() const { return _x; }
    Covariance& covariance() { return _p; }
    const Covariance& covariance() const { return _p; }
    double gamma() const { return _gamma; }
    double lambda() const { return _lambda; }
    const Weights& meanWeights() const { return _meanWeights; }
    const Weights& covarianceWeights() const { return _covarianceWeights; }

    // gamma times the lower Cholesky factor of P: the sigma points are x and x plus and minus each
    // of its columns. Raises a ComputationError when P is not positive definite. The factorisation
    // is written out on the fixed size, which Eigen's does not unroll; like Eigen's it reads the
    // lower triangle and fails on a pivot that is not positive. It passes over the products with
    // an entry that is zero: a covariance whose elements fall into groups that never correlate
    // then factors as the groups' chains of roots side by side, not as one chain.
    Covariance sigmaSpread() const
    {
        Covariance l = Covariance::Zero();
        for (int j = 0; j < N; ++j) {
            double pivot = _p(j, j);
            for (int k = 0; k < j; ++k) {
                if (l(j, k) != 0)
                    pivot -= l(j, k) * l(j, k);
            }
            if (pivot <= 0)
                throw ComputationError("UnscentedKalmanFilter::computeSigmaPoints(): Covariance matrix is not "
                                       "positive definite. Fail to compute square root of covariance matrix.");
            l(j, j) = std::sqrt(pivot);
            const double inverse = 1 / l(j, j);
            for (int i = j + 1; i < N; ++i) {
                double below = _p(i, j);
                for (int k = 0; k < j; ++k) {
                    if (l(i, k) != 0 && l(j, k) != 0)
                        below -= l(i, k) * l(j, k);
                }
                l(i, j) = below == 0 ? 0 : below * inverse;
            }
        }
        return _gamma * l;
    }

    // x and P through `f` (State -> State), plus the process noise Q. On a ComputationError
    // x and P are left as they were.
    template <class SystemModel>
    void predict(const SystemModel& f, const Covariance& q)
    {
        predict(f, q, sigmaSpread());
    }
    // The same with the spread of the current x and P, when the caller has it already.
    template <class SystemModel>
    void predict(const SystemModel& f, const Covariance& q, const Covariance& spread)
    {
        predictPoints(
            [&f](SigmaPoints& sigma) {
                for (int i = 0; i < SIGMA_POINTS; ++i)
                    sigma.col(i) = f(State(sigma.col(i)));
            },
            q, spread);
    }
    // The same with a model that moves all the sigma points at once, in place (`move(points)`),
    // sparing a call and two copies a point.
    template <class PointsModel>
    void predictPoints(const PointsModel& move, const Covariance& q, const Covariance& spread)
    {
        SigmaPoints sigma = sigmaPoints(spread);
        move(sigma);
        _x.noalias() = sigma * _meanWeights;
        _p = q;
        for (int i = 0; i < SIGMA_POINTS; ++i) {
            const State d = sigma.col(i) - _x;
            _p.noalias() += _covarianceWeights(i) * d * d.transpose();
        }
    }

    // Corrects x and P with the measurement z of the model `h` (State -> M-vector) and its
    // noise covariance R. On a ComputationError x and P are left as they were.
    template <int M, class MeasurementModel>
    void update(const MeasurementModel& h, const Eigen::Matrix<double, M, 1>& z, const Eigen::Matrix<double, M, M>& r)
    {
        using Measurement = Eigen::Matrix<double, M, 1>;
        const SigmaPoints sigma = sigmaPoints(sigmaSpread());
        Eigen::Matrix<double, M, SIGMA_POINTS> y;
        for (int i = 0; i < SIGMA_POINTS; ++i)
            y.col(i) = h(State(sigma.col(i)));
        const Measurement yMean = y * _meanWeights;
        Eigen::Matrix<double, M, M> s = r;
        Eigen::Matrix<double, N, M> pxy = Eigen::Matrix<double, N, M>::Zero();
        for (int i = 0; i < SIGMA_POINTS; ++i) {
            const Measurement dy = y.col(i) - yMean;
            const State dx = sigma.col(i) - _x;
            s.noalias() += _covarianceWeights(i) * dy * dy.transpose();
            pxy.noalias() += _covarianceWeights(i) * dx * dy.transpose();
        }
        correct<M>(pxy, s, z - yMean);
    }

    // As update with the model that measures the first M elements of the state. The transform of
    // that linear model is exact: the measured mean is the head of x, its covariance the head of
    // P, so the correction needs no sigma point. The covariance is read from its lower triangle,
    // as the sigma points read it; a ComputationError as in update.
    template <int M>
    void updateLeading(const Eigen::Matrix<double, M, 1>& z, const Eigen::Matrix<double, M, M>& r)
    {
        sigmaSpread();
        const Covariance p = _p.template selfadjointView<Eigen::Lower>();
        const Eigen::Matrix<double, M, M> s = p.template topLeftCorner<M, M>() + r;
        correct<M>(p.template leftCols<M>(), s, z - _x.template head<M>());
    }

private:
    SigmaPoints sigmaPoints(const Covariance& spread) const
    {
        SigmaPoints sigma;
        sigma.col(0) = _x;
        sigma.template middleCols<N>(1) = spread.colwise() + _x;
        sigma.template middleCols<N>(N + 1) = (-spread).colwise() + _x;
        return sigma;
    }

    // The Kalman gain from the state-measurement and measurement covariances, applied to the
    // innovation.
    template <int M>
    void correct(const Eigen::Matrix<double, N, M>& pxy, const Eigen::Matrix<double, M, M>& s,
        const Eigen::Matrix<double, M, 1>& innovation)
    {
        const Eigen::Matrix<double, N, M> k = pxy * s.inverse();
        _x.noalias() += k * innovation;
        _p.noalias() -= k * s * k.transpose();
    }

    double _lambda = 0;
    double _gamma = 0;
    Weights _meanWeights;
    Weights _covarianceWeights;
    State _x = State::Zero();
    Covariance _p = Covariance::Identity();
};

} // namespace ukf
