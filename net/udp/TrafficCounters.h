#pragma once

#include <QtGlobal>

#include <functional>

class QObject;
class QTimer;

namespace netudp {

// What a worker received, sent and rejected since the last report, and the timer that reports it
// once per second. Used in the worker's thread only.
class TrafficCounters {
public:
    struct Amounts {
        qulonglong rxBytes = 0;
        qulonglong txBytes = 0;
        qulonglong rxPackets = 0;
        qulonglong txPackets = 0;
        qulonglong rxInvalidPackets = 0;
    };
    using Report = std::function<void(const Amounts& amounts)>;

    static constexpr int PERIOD_MS = 1000;

    void received(std::size_t bytes)
    {
        _amounts.rxBytes += bytes;
        ++_amounts.rxPackets;
    }
    void sent(qulonglong bytes)
    {
        _amounts.txBytes += bytes;
        ++_amounts.txPackets;
    }
    void rejected() { ++_amounts.rxInvalidPackets; }

    // Reports the amounts every period, each time starting again from zero; the timer is a child
    // of `owner`.
    void start(QObject* owner, Report report);
    // The amounts so far, which start again from zero.
    Amounts take();
    // Stops the reports and forgets the received and sent amounts; the rejected count stays for
    // the next report.
    void stop();

private:
    Amounts _amounts;
    QTimer* _timer = nullptr;
};

} // namespace netudp
