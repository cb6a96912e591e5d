#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QStringList>
#include <QUdpSocket>

#include <functional>
#include <mutex>

namespace netudp::testing {

// A loopback port nobody holds at the moment of the call.
inline quint16 freePort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress(QHostAddress::LocalHost), 0);
    return probe.localPort();
}

// Runs the event loop until `condition` holds or `timeoutMs` passes; returns the condition.
inline bool waitFor(const std::function<bool()>& condition, int timeoutMs = 3000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Collects the warnings logged while it exists (from any thread).
class WarningCapture {
public:
    WarningCapture()
    {
        instance() = this;
        _previous = qInstallMessageHandler(&WarningCapture::handle);
    }
    ~WarningCapture()
    {
        qInstallMessageHandler(_previous);
        instance() = nullptr;
    }

    bool contains(const QString& text) const
    {
        std::lock_guard lock(_mutex);
        for (const auto& message : _messages) {
            if (message.contains(text))
                return true;
        }
        return false;
    }

private:
    static WarningCapture*& instance()
    {
        static WarningCapture* capture = nullptr;
        return capture;
    }

    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type < QtWarningMsg || !instance())
            return;
        std::lock_guard lock(instance()->_mutex);
        instance()->_messages.append(message);
    }

    mutable std::mutex _mutex;
    QStringList _messages;
    QtMessageHandler _previous = nullptr;
};

} // namespace netudp::testing
