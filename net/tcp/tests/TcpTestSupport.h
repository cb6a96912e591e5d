#pragma once

#include "net/tcp/Logger.h"
#include "net/tcp/Socket.h"
#include "net/tcp/SocketWorker.h"

#include "common/testing/FreePort.h"
#include "common/testing/LogCapture.h"
#include "common/testing/ParamNames.h"
#include "common/testing/WaitFor.h"

#include <QPointer>
#include <QTimer>

namespace net::tcp::testing {

using common::testing::freeTcpPort;
using common::testing::runQueued;
using common::testing::waitFor;
using LogCapture = common::testing::LogCapture<Logger>;

// Exposes the protected input and output of the worker to the tests.
class TestWorker : public SocketWorker {
public:
    using SocketWorker::bytesAvailable;
    using SocketWorker::bytesToWrite;
    using SocketWorker::read;
    using SocketWorker::write;
};

// A socket whose last worker the test can reach.
class TestSocket : public Socket {
public:
    using Socket::Socket;
    SocketWorker* createWorker() override
    {
        auto* worker = makeWorker();
        lastWorker = worker;
        return worker;
    }
    virtual TestWorker* makeWorker() { return new TestWorker; }

    QPointer<TestWorker> lastWorker;
};

// The timer that brings the next attempt, or null.
inline QTimer* watchdogOf(const QObject& owner) { return owner.findChild<QTimer*>(QStringLiteral("watchdog")); }

} // namespace net::tcp::testing
