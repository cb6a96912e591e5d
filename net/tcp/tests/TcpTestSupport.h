#pragma once

#include "net/tcp/Logger.h"
#include "net/tcp/Socket.h"
#include "net/tcp/SocketWorker.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QtTest/QTest>

#include <spdlog/sinks/base_sink.h>

#include <mutex>
#include <string>
#include <vector>

namespace net::tcp::testing {

// Collects the library's messages while alive; workers log from their own threads.
class LogCapture {
public:
    class Sink : public spdlog::sinks::base_sink<std::mutex> {
    public:
        std::vector<std::string> lines()
        {
            std::lock_guard<std::mutex> lock(mutex_);
            return _lines;
        }

    protected:
        void sink_it_(const spdlog::details::log_msg& msg) override
        {
            _lines.emplace_back(msg.payload.begin(), msg.payload.end());
        }
        void flush_() override {}

    private:
        std::vector<std::string> _lines;
    };

    LogCapture() { Logger::registerSink(sink); }
    ~LogCapture() { Logger::unRegisterSink(sink); }

    int count(const std::string& text) const
    {
        int n = 0;
        for (const auto& line : sink->lines())
            n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    std::shared_ptr<Sink> sink = std::make_shared<Sink>();
};

// A loopback port nobody listens on right now.
inline quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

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

inline bool waitFor(const std::function<bool()>& condition, int timeoutMs = 3000)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

} // namespace net::tcp::testing
