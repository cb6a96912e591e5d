#pragma once

#include "engines/ITimecodeClock.h"
#include "platform/ukf/UnscentedKalmanFilter.h"

#include <QObject>
#include <QPointer>

#include <cstdint>

namespace tesmir {

// A smooth millisecond clock over the show's timecode: LTC frames come in bursts every 33 to
// 40 ms, so a two-state unscented filter (timecode position and rate against the local clock)
// follows them and extrapolates between and after them. Each user owns one. Main thread only;
// reading the clock advances the filter, and no step allocates.
class TimecodeFilterEngine : public QObject, public ITimecodeClock {
    Q_OBJECT
    Q_PROPERTY(tesmir::Timecode* timecode READ timecode WRITE setTimecode NOTIFY timecodeChanged)

public:
    explicit TimecodeFilterEngine(QObject* parent = nullptr);

    Timecode* timecode() const { return _timecode; }
    bool setTimecode(Timecode* timecode) override;

    // The filtered timecode at `tesmir::Timestamp::now()`, truncated; 0 before any timecode.
    std::uint64_t timecodeMs() override;

signals:
    void timecodeChanged();

private:
    using Filter = ukf::UnscentedKalmanFilter<2>;

    void connectToTimecode();
    void disconnectFromTimecode();
    void onTimecodeReceived();
    void predictToNow();
    // False on a numerical error, which leaves the state as it was.
    bool predict(double elapsedMs);

    QPointer<Timecode> _timecode;
    Filter _filter;
    double _sigma = 1.0;
    std::uint64_t _lastTime = 0;
    bool _predicted = false;
    bool _initialised = false;
};

} // namespace tesmir
