#pragma once

#include "net/tcp/Socket.h"

#include <QByteArray>

namespace net::tcp::testing {

// A socket whose worker reads everything that arrives, sends it back when `echo` is set, and
// sends what `send` is given: traffic for the counters of the debug views (QML "EchoSocket").
class EchoSocket : public Socket {
    Q_OBJECT

public:
    explicit EchoSocket(QObject* parent = nullptr);

    void setEcho(bool echo) { _echo = echo; }
    SocketWorker* createWorker() override;

public slots:
    void send(const QString& text);

signals:
    void sendToWorker(QByteArray bytes);

private:
    bool _echo = false;
};

} // namespace net::tcp::testing
