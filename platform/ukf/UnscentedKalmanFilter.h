#pragma once

#include "platform/ukf/ComputationError.h"

#include <Eigen/Cholesky>
#include <Eigen/Core>
#include <Eigen/LU>

#include <cmath>

namespace ukf {

// The unscented Kalman filter over an N-element state, with the scaled unscented transform
// (alpha, beta, kappa). The caller supplies the models as callables, so one filter serves any
// motion and measurement model; sizes are template parameters and every matrix lives inside the
// object, so a step allocates nothing.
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

    // x and P through `f` (State -> State), plus the process noise Q. On a ComputationError
    // x and P are left as they were.
    template <class SystemModel>
    void predict(const SystemModel& f, const Covariance& q)
    {
        computeSigmaPoints();
        for (int i = 0; i < SIGMA_POINTS; ++i)
            _sigma.col(i) = f(State(_sigma.col(i)));
        _x.noalias() = _sigma * _meanWeights;
        _p = q;
        for (int i = 0; i < SIGMA_POINTS; ++i) {
            const State d = _sigma.col(i) - _x;
            _p.noalias() += _covarianceWeights(i) * d * d.transpose();
        }
    }

    // Corrects x and P with the measurement z of the model `h` (State -> M-vector) and its
    // noise covariance R. On a ComputationError x and P are left as they were.
    template <int M, class MeasurementModel>
    void update(const MeasurementModel& h, const Eigen::Matrix<double, M, 1>& z, const Eigen::Matrix<double, M, M>& r)
    {
        using Measurement = Eigen::Matrix<double, M, 1>;
        computeSigmaPoints();
        Eigen::Matrix<double, M, SIGMA_POINTS> y;
        for (int i = 0; i < SIGMA_POINTS; ++i)
            y.col(i) = h(State(_sigma.col(i)));
        const Measurement yMean = y * _meanWeights;
        Eigen::Matrix<double, M, M> s = r;
        Eigen::Matrix<double, N, M> pxy = Eigen::Matrix<double, N, M>::Zero();
        for (int i = 0; i < SIGMA_POINTS; ++i) {
            const Measurement dy = y.col(i) - yMean;
            const State dx = _sigma.col(i) - _x;
            s.noalias() += _covarianceWeights(i) * dy * dy.transpose();
            pxy.noalias() += _covarianceWeights(i) * dx * dy.transpose();
        }
        const Eigen::Matrix<double, N, M> k = pxy * s.inverse();
        _x.noalias() += k * (z - yMean);
        _p.noalias() -= k * s * k.transpose();
    }

private:
    void computeSigmaPoints()
    {
        const Eigen::LLT<Covariance> llt(_p);
        if (llt.info() != Eigen::Success)
            throw ComputationError("UnscentedKalmanFilter::computeSigmaPoints(): Covariance matrix is not positive "
                                   "definite. Fail to compute square root of covariance matrix.");
        const Covariance spread = _gamma * Covariance(llt.matrixL());
        _sigma.col(0) = _x;
        _sigma.template middleCols<N>(1) = spread.colwise() + _x;
        _sigma.template middleCols<N>(N + 1) = (-spread).colwise() + _x;
    }

    double _lambda = 0;
    double _gamma = 0;
    Weights _meanWeights;
    Weights _covarianceWeights;
    State _x = State::Zero();
    Covariance _p = Covariance::Identity();
    SigmaPoints _sigma = SigmaPoints::Zero();
};

} // namespace ukf
