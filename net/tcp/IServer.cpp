#include "net/tcp/IServer.h"

#include "common/Assign.h"

namespace net::tcp {

using common::assignAndNotify;

IServer::IServer(QObject* parent)
    : ivra::Ivra<Socket>(parent, {"address", "port", "peerAddress", "peerPort"})
{
}

bool IServer::setRunning(const bool& value) { return assignAndNotify(this, _isRunning, value, &IServer::isRunningChanged); }
bool IServer::setListening(const bool& value) { return assignAndNotify(this, _isListening, value, &IServer::isListeningChanged); }
bool IServer::setWatchdogPeriod(const qulonglong& value) { return assignAndNotify(this, _watchdogPeriod, value, &IServer::watchdogPeriodChanged); }
bool IServer::setAddress(const QString& value) { return assignAndNotify(this, _address, value, &IServer::addressChanged); }
bool IServer::setPort(const quint16& value) { return assignAndNotify(this, _port, value, &IServer::portChanged); }
bool IServer::setUseWorkerThread(const bool& value) { return assignAndNotify(this, _useWorkerThread, value, &IServer::useWorkerThreadChanged); }
bool IServer::setNoDelay(const bool& value) { return assignAndNotify(this, _noDelay, value, &IServer::noDelayChanged); }
bool IServer::setMaxClientCount(const int& value) { return assignAndNotify(this, _maxClientCount, value, &IServer::maxClientCountChanged); }

} // namespace net::tcp
