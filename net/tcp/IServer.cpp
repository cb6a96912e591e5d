#include "net/tcp/IServer.h"

#include "net/tcp/AssignProperty.h"

namespace net::tcp {

IServer::IServer(QObject* parent)
    : ivra::Ivra<Socket>(parent, {"address", "port", "peerAddress", "peerPort"})
{
}

bool IServer::setRunning(const bool& value) { return assignProperty(this, _isRunning, value, &IServer::isRunningChanged); }
bool IServer::setListening(const bool& value) { return assignProperty(this, _isListening, value, &IServer::isListeningChanged); }
bool IServer::setWatchdogPeriod(const qulonglong& value) { return assignProperty(this, _watchdogPeriod, value, &IServer::watchdogPeriodChanged); }
bool IServer::setAddress(const QString& value) { return assignProperty(this, _address, value, &IServer::addressChanged); }
bool IServer::setPort(const quint16& value) { return assignProperty(this, _port, value, &IServer::portChanged); }
bool IServer::setUseWorkerThread(const bool& value) { return assignProperty(this, _useWorkerThread, value, &IServer::useWorkerThreadChanged); }
bool IServer::setNoDelay(const bool& value) { return assignProperty(this, _noDelay, value, &IServer::noDelayChanged); }
bool IServer::setMaxClientCount(const int& value) { return assignProperty(this, _maxClientCount, value, &IServer::maxClientCountChanged); }

} // namespace net::tcp
