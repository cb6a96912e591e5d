#pragma once

#include <QObject>
#include <QString>

namespace net::tcp {

// One TCP connection as code and QML see it: settings, state and traffic counters.
// Its properties come from the declaration table ISocket.properties.
class ISocket : public QObject {
    Q_OBJECT
#include "net/tcp/ISocketProperties.h"

public:
    static constexpr qulonglong DEFAULT_WATCHDOG_PERIOD = 5000;
    // Bytes a slow peer may leave unsent before the connection is dropped.
    static constexpr qulonglong DEFAULT_MAX_BYTES_TO_WRITE = 64ull * 1024 * 1024;

    explicit ISocket(QObject* parent = nullptr);

public slots:
    virtual bool start() = 0;
    virtual bool start(quintptr socketDescriptor) = 0;
    virtual bool start(QString host, quint16 port) = 0;
    virtual bool stop() = 0;
    virtual bool restart() = 0;
    virtual void clearRxCounter() = 0;
    virtual void clearTxCounter() = 0;
    virtual void clearCounters() = 0;

signals:
    void socketError(int error, QString description);
    void startSuccess(QString address, quint16 port);
    void startFailed();
};

} // namespace net::tcp
