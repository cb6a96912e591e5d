#pragma once

#include "lumivex/INotifyDeviceClient.h"
#include "lumivex/Timestamp.h"
#include "lumivex/fbs/NotifyDevice_generated.h"

#include "net/udp/Datagram.h"

#include "replication/serialization/BufferCheck.h"

#include "common/qt/RateLimitedLogger.h"

#include <QPointer>
#include <QTimer>

#include <cstdint>

namespace lumivex {

class NotifyDevice;

// Listens to device announcements on the discovery group and keeps one record per device in
// `devices`, keyed by address, port and serial together, flagged as timed out after 2.5 s of
// silence. Records are never removed. Lives, with its socket's worker, in the thread that made
// it, so the handler and the timeout check need no lock.
class NotifyDeviceClient : public INotifyDeviceClient {
    Q_OBJECT

public:
    static constexpr std::uint64_t TIMEOUT_MS = 2500;
    static constexpr int TIMEOUT_CHECK_PERIOD_MS = 1000;
    // A new device is added while the list holds this many records or fewer.
    static constexpr int MAX_RECORDS_BEFORE_APPEND = 1024;

    explicit NotifyDeviceClient(QObject* parent = nullptr);

    // The timer of the timeout check, between a successful start and the next stop.
    QTimer* timeoutTimer() const { return _timeoutTimer; }

public slots:
    bool setAddress(const QString& value) override;
    bool setPort(quint16 value) override;
    NotifySocket* notifySocket() const override { return _socket; }

    bool start() override;
    bool start(quint16 port) override;
    bool start(const QString& address, quint16 port) override;
    bool stop() override;

    // One accepted datagram (the socket's trailer rule already held).
    void onDatagramReceived(const netudp::SharedDatagram& datagram);
    // Flags every record silent for more than TIMEOUT_MS on the library's clock.
    void checkTimeouts();

private:
    void refresh(NotifyDevice& device, const fbs::NotifyDevice& table, const QString& address, quint16 port);
    NotifyDevice* find(const QString& address, quint16 port, const QString& serial) const;

    NotifySocket* const _socket;
    QPointer<QTimer> _timeoutTimer;
    netrep::serialization::AlignedBytes _scratch;
    // Every refused announcement is a peer's doing: a flood of them must not bury the log.
    common::qt::RateLimitedLogger<Timestamp> _refusals;
};

} // namespace lumivex
