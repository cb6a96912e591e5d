#pragma once

#include "net/tcp/Server.h"

namespace net::tcp::testing {

// A server whose clients echo what they receive (QML "EchoServer").
class EchoServer : public Server {
    Q_OBJECT

public:
    explicit EchoServer(QObject* parent = nullptr);

protected:
    Socket* newSocket(QObject* parent) override;
};

} // namespace net::tcp::testing
