/*
 * Smooths the received timecodes with an unscented Kalman filter, so that a time in milliseconds
 * can be read at any moment between frames. The state holds the timecode and its rate against the
 * monotonic clock. The first timecode after a connection change sets the state and later ones
 * correct it, each after a prediction up to the present.
 */
#include "engines/sensors/TimecodeFilterEngine.h"

#include "model/show/Timecode.h"
#include "model/Timestamp.h"

#include <iostream>

namespace tesmir {

namespace {

// Measurement noise of one timecode, in ms²; frames are only 33 to 40 ms apart.
constexpr double MEASUREMENT_NOISE = 1000.0;
// Process noise scale once a timecode has been seen.
constexpr double RUNNING_SIGMA = 1e-5;

} // namespace

TimecodeFilterEngine::TimecodeFilterEngine(QObject* parent)
    : QObject(parent)
    , _filter(1.0, 2.0, 0.0)
{
}

bool TimecodeFilterEngine::setTimecode(Timecode* timecode)
{
    if (_timecode == timecode)
        return false;
    disconnectFromTimecode();
    _timecode = timecode;
    connectToTimecode();
    emit timecodeChanged();
    return true;
}

void TimecodeFilterEngine::connectToTimecode()
{
    if (!_timecode)
        return;
    // Lost or regained, the old estimate is void: the next timecode replaces it instead of being
    // blended in.
    connect(_timecode, &Timecode::connectedChanged, this, [this] { _initialised = false; });
    connect(_timecode, &Timecode::timecodeReceived, this, &TimecodeFilterEngine::onTimecodeReceived);
}

void TimecodeFilterEngine::disconnectFromTimecode()
{
    if (_timecode)
        disconnect(_timecode, nullptr, this, nullptr);
}

std::uint64_t TimecodeFilterEngine::timecodeMs()
{
    // Reading moves the filter forward, so this is no const method; an estimate below zero is
    // given as 0.
    predictToNow();
    const double t = _filter.state()(0);
    return t > 0 ? static_cast<std::uint64_t>(t) : 0;
}

bool TimecodeFilterEngine::predict(double u)
{
    // Noise of a random acceleration over `u` ms. With sigma 1e-5 and `u` 40, the time variance
    // grows by 6.4e-5 and the rate variance by 1.6e-7.
    const double s2 = _sigma * _sigma;
    Filter::Covariance q;
    q << s2 * u * u * u * u / 4, s2 * u * u * u / 2, s2 * u * u * u / 2, s2 * u * u;
    try {
        // Time advances by rate times step: 1000 ms at rate 1 becomes 1040 after 40 ms.
        _filter.predict([u](const Filter::State& x) { return Filter::State(x(0) + x(1) * u, x(1)); }, q);
    } catch (const ukf::ComputationError& error) {
        std::cerr << error.what() << std::endl;
        return false;
    }
    return true;
}

void TimecodeFilterEngine::predictToNow()
{
    const std::uint64_t now = Timestamp::now();
    if (now == _lastTime)
        return;
    const auto u = static_cast<double>(now - _lastTime);
    // Moved on even if the prediction fails, so a failed interval is not tried again.
    _lastTime = now;
    if (predict(u))
        _predicted = true;
}

void TimecodeFilterEngine::onTimecodeReceived()
{
    if (!_timecode || !_timecode->connected())
        return;
    const auto z = static_cast<double>(_timecode->toMs());
    if (!_initialised) {
        _initialised = true;
        _sigma = RUNNING_SIGMA;
        // Rate 1 means that timecode and clock run equally fast.
        _filter.state() = Filter::State(z, 1.0);
        _predicted = false;
        _lastTime = Timestamp::now();
        return;
    }
    predictToNow();
    // Two timecodes within one millisecond of the state being set: step one millisecond.
    if (!_predicted && predict(1.0))
        _predicted = true;
    try {
        _filter.update<1>([](const Filter::State& x) { return Eigen::Matrix<double, 1, 1>(x(0)); },
            Eigen::Matrix<double, 1, 1>(z), Eigen::Matrix<double, 1, 1>(MEASUREMENT_NOISE));
    } catch (const ukf::ComputationError& error) {
        std::cerr << error.what() << std::endl;
        // A failed correction falls back to the received time, and the next one again needs a
        // prediction first.
        _filter.state() = Filter::State(z, 1.0);
        _predicted = false;
    }
}

} // namespace tesmir
