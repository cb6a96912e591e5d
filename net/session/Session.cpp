#include "net/session/Session.h"

#include "net/session/Announcement.h"
#include "net/session/Logger.h"
#include "net/session/MonotonicTimestamp.h"
#include "net/session/State.h"
#include "net/session/Timestamp.h"
#include "net/session/Version.h"
#include "net/session/WireText.h"
#include "netsession/fbs/Notify_generated.h"

#include <QHostAddress>
#include <QTimer>

#include <cstring>
#include <memory>

namespace netsession {
namespace {

constexpr int TICK_MS = 100;
// A known sender is taken again after this silence even when its clock went back.
constexpr std::uint64_t REPLAY_WINDOW_MS = 9999;
constexpr std::uint64_t ADMISSION_WINDOW_MS = 1000;
constexpr std::size_t VERIFIER_ALIGNMENT = alignof(std::uint64_t);

std::uint64_t localNow() { return MonotonicTimestamp::now(); }

const void* address(const Session* session) { return static_cast<const void*>(session); }

// A socket bound to the dual-stack any address cannot join an IPv4 group: bind to the
// IPv4 any address unless the group is IPv6.
QString receiveAddressFor(const QString& group)
{
    return QHostAddress(group).protocol() == QAbstractSocket::IPv6Protocol ? QString() : QStringLiteral("0.0.0.0");
}

} // namespace

Session::Session(QObject* parent)
    : Application(parent)
    , _applications(new ApplicationList(this))
    , _refusals(Logger::NETSESSION, fmt::format("[{}] Refused announcements", address(this)))
{
    readSystem();
    connect(this, &Application::allowMasterChanged, this, [this] {
        if (state() == Master)
            join();
    });
    _applications->onRemoved(this, [this](Application* application) { onApplicationRemoved(application); });
    connect(
        this, &Application::stateChanged, this,
        [this](int state) {
            if (state == Joining)
                _joiningStartTime = localNow();
        },
        Qt::DirectConnection);
    // Queued: every change of state is announced once the state machine has seen it.
    connect(
        this, &Application::stateChanged, this,
        [this] {
            if (!_socket)
                return;
            updateState();
            sendNotify();
        },
        Qt::QueuedConnection);
    connect(
        this, &Application::priorityChanged, this,
        [this] {
            if (_socket && priority() == 0 && state() == Master)
                sendNotify();
        },
        Qt::QueuedConnection);
}

bool Session::setPriority(const uchar& value)
{
    const uchar current = priority();
    if (value == 0) {
        if (current == 0)
            return false;
        _restorePriority = current;
    }
    if (!Application::setPriority(value))
        return false;
    _priorityChangedTime = localNow();
    return true;
}

bool Session::isMaster() const { return state() == Master; }

bool Session::canSendMessage() const { return _socket && _socket->isBounded(); }

bool Session::isSessionCompatible(const Application* application) const
{
    return application && application->sessionName() == sessionName() && application->uid() != uid()
           && (!_sessionFilter || _sessionFilter(application));
}

bool Session::hasMorePriority(const Application* application) const
{
    if (!application->allowMaster())
        return false;
    return application->priority() < priority() || (application->priority() == priority() && application->uid() < uid());
}

void Session::installFilter(Filter filter)
{
    _applicationFilter = std::move(filter);
    if (_applicationFilter)
        removeAll([this](const Application* application) { return !_applicationFilter(application); });
}

void Session::installSessionFilter(Filter filter)
{
    _sessionFilter = std::move(filter);
    if (state() == Slave && _master && _sessionFilter && !_sessionFilter(_master))
        join();
}

void Session::start()
{
    if (_socket)
        stop();
    auto* socket = new netudp::Socket(this);
    setSocket(socket);

    socket->setRxAddress(receiveAddressFor(notifyAddress()));
    socket->joinMulticastGroup(notifyAddress());
    connect(this, &Session::notifyAddressChanged, socket, [socket](const QString& group) {
        socket->leaveAllMulticastGroups();
        socket->setRxAddress(receiveAddressFor(group));
        socket->joinMulticastGroup(group);
    });
    socket->setRxPort(notifyPort());
    connect(this, &Session::notifyPortChanged, socket, [socket](ushort port) { socket->setRxPort(port); });
    socket->setMulticastLoopback(allowLoopback());
    connect(this, &Session::allowLoopbackChanged, socket, [socket](bool loopback) { socket->setMulticastLoopback(loopback); });
    connect(socket, &netudp::Socket::sharedDatagramReceived, this, &Session::onDatagramReceived, Qt::DirectConnection);
    socket->start();

    _updateTimer = new QTimer(this);
    _updateTimer->setInterval(TICK_MS);
    _updateTimer->setTimerType(Qt::CoarseTimer);
    connect(_updateTimer, &QTimer::timeout, this, &Session::update);
    _updateTimer->start();

    Logger::NETSESSION->info("[{}] Start Notify", address(this));
    setState(Idle);
}

void Session::stop()
{
    if (_updateTimer) {
        _updateTimer->stop();
        _updateTimer->deleteLater();
        _updateTimer = nullptr;
    }
    if (_socket) {
        _socket->stop();
        _socket->deleteLater();
        setSocket(nullptr);
    }
    setMaster(nullptr);
    _applications->clear();
    Logger::NETSESSION->info("[{}] Stop Notify", address(this));
    setState(Idle);
}

void Session::join()
{
    if (!_socket)
        start();
    setMaster(nullptr);
    setState(Joining);
}

void Session::leave()
{
    if (!_socket)
        return;
    setMaster(nullptr);
    setState(Idle);
}

void Session::update()
{
    rollAdmissionWindow(localNow());
    if (!canSendMessage())
        return;
    updatePriority();
    updateSendNotify();
    updateTimedOutApps();
    updateState();
}

void Session::updatePriority()
{
    if (priority() == 0 && localNow() - _priorityChangedTime > _ultraPriorityTimeout)
        setPriority(_restorePriority);
}

void Session::updateSendNotify()
{
    const std::uint64_t now = localNow();
    const bool due = (isMaster() && priority() == 0) || state() == Joining || now - _lastNotifyTime > _notifyInterval;
    if (!due)
        return;
    _lastNotifyTime = now;
    sendNotify();
}

void Session::updateTimedOutApps()
{
    const std::uint64_t now = localNow();
    removeAll([this, now](const Application* application) { return now - application->lastReceivedTime() > _lostTimeout; });
}

void Session::removeAll(const Filter& lost)
{
    QList<Application*> doomed;
    for (Application* application : _applications->toList()) {
        if (lost(application))
            doomed.append(application);
    }
    if (!doomed.isEmpty())
        _applications->remove(doomed);
}

void Session::onApplicationRemoved(Application* application)
{
    if (application != _master)
        return;
    setMaster(nullptr);
    if (state() == Slave)
        setState(Joining);
}

void Session::onDatagramReceived(const netudp::SharedDatagram& datagram)
{
    receiveDatagram(static_cast<const std::uint8_t*>(datagram->buffer()), datagram->length());
}

void Session::receiveDatagram(const std::uint8_t* data, std::size_t length)
{
    // The verifier reads scalars in place: give it an aligned copy when needed.
    std::unique_ptr<std::uint64_t[]> aligned;
    if (reinterpret_cast<std::uintptr_t>(data) % VERIFIER_ALIGNMENT != 0) {
        aligned.reset(new std::uint64_t[length / sizeof(std::uint64_t) + 1]);
        std::memcpy(aligned.get(), data, length);
        data = reinterpret_cast<const std::uint8_t*>(aligned.get());
    }
    switch (Announcement::check(data, length)) {
    case Announcement::Verdict::Valid:
        receiveMessage(Announcement::root(data));
        break;
    case Announcement::Verdict::Malformed:
        _refusals.error("[{}] Fail to verify flatbuffer", address(this));
        break;
    case Announcement::Verdict::TooShort:
    case Announcement::Verdict::CrcMismatch:
        break;
    }
}

bool Session::filter(const fbs::Notify* notify) const
{
    const auto* application = notify->application();
    if (!application || !application->uid() || !application->appName())
        return false;
    if (wireText(application->appName()) != appName())
        return false;
    if (notify->version() != Version::version()->major())
        return false;
    const Application* known = _applications->getApplicationFromUid(wireText(application->uid()));
    if (!known)
        return true;
    return localNow() - known->lastReceivedTime() > REPLAY_WINDOW_MS || known->lastRemoteTimestamp() < notify->timestamp();
}

void Session::receiveMessage(const fbs::Notify* notify)
{
    if (!filter(notify))
        return;
    const QString senderUid = wireText(notify->application()->uid());
    Application* application = _applications->getApplicationFromUid(senderUid);
    const bool isNew = !application;
    if (isNew) {
        if (!admitNewApplication(senderUid))
            return;
        application = new Application(_applications);
    }
    application->setLastReceivedTime(localNow());
    application->setLastRemoteTimestamp(notify->timestamp());
    application->read(notify->application());
    if (isNew) {
        if (_applicationFilter && !_applicationFilter(application)) {
            delete application;
            return;
        }
        _applications->append(application);
    }
    if (application->uid() != uid())
        updateState();
}

bool Session::admitNewApplication(const QString& senderUid)
{
    if (senderUid == uid())
        return true;
    rollAdmissionWindow(localNow());
    if (static_cast<uint>(_applications->count()) >= _maxApplications) {
        ++_droppedForCap;
        return false;
    }
    if (_admittedInWindow >= _maxNewApplicationsPerSecond) {
        ++_droppedForRate;
        return false;
    }
    ++_admittedInWindow;
    return true;
}

// Drops are reported once per window, so a flood cannot turn into a flood of log lines.
void Session::rollAdmissionWindow(std::uint64_t now)
{
    if (now - _admissionWindowStart < ADMISSION_WINDOW_MS)
        return;
    if (_droppedForCap || _droppedForRate) {
        Logger::NETSESSION->warn("[{}] Dropped announcements of new applications: {} with the list full ({} "
                                 "applications), {} over {} new applications per second",
            address(this), _droppedForCap, _maxApplications, _droppedForRate, _maxNewApplicationsPerSecond);
    }
    _droppedForCap = 0;
    _droppedForRate = 0;
    _admittedInWindow = 0;
    _admissionWindowStart = now;
}

Application* Session::ownEntry() const { return _applications->getApplicationFromUid(uid()); }

void Session::updateState()
{
    if (state() != Master) {
        setConflictDetected(false);
        setMasterAsSlaveDetected(false);
    }
    switch (state()) {
    case Idle:
        setMaster(nullptr);
        break;
    case Joining:
        updateJoining(localNow());
        break;
    case Slave:
        if (!_master || _master->state() != Master) {
            Logger::NETSESSION->error("[{}] Master lost, go to join", address(this));
            join();
        }
        break;
    case Master:
        updateMaster();
        break;
    default:
        break;
    }
}

void Session::updateJoining(std::uint64_t now)
{
    const std::uint64_t listened = now - _joiningStartTime;
    if (listened <= _minimumJoiningListenTimeout)
        return;
    bool outranked = false;
    for (Application* application : _applications->toList()) {
        if (!isSessionCompatible(application))
            continue;
        if (application->state() == Master) {
            Logger::NETSESSION->info("[{}] Connect to master {}", address(this), application->uid().toStdString());
            setMaster(application);
            setState(Slave);
            return;
        }
        if (application->state() == Joining && hasMorePriority(application))
            outranked = true;
    }
    if (allowMaster() && listened > _joiningTimeout && !outranked) {
        Logger::NETSESSION->info(
            "[{}] Go to master, no other app are competing. Listened for {} ms", address(this), listened);
        setMaster(ownEntry());
        setState(Master);
    }
}

void Session::updateMaster()
{
    if (!allowMaster()) {
        join();
        return;
    }
    bool masterAsSlave = false;
    bool conflict = false;
    for (Application* application : _applications->toList()) {
        if (application->uid() == uid() || application->sessionName() != sessionName())
            continue;
        const int other = application->state();
        if ((other == Joining || other == Slave) && hasMorePriority(application))
            masterAsSlave = true;
        if (other == Master) {
            conflict = true;
            if (priority() != 0 && application->priority() == 0) {
                Logger::NETSESSION->info("[{}] A Master with ultra priority have been detected, let's join it", address(this));
                join();
                return;
            }
        }
    }
    setConflictDetected(conflict);
    setMasterAsSlaveDetected(masterAsSlave);
    if (!_master || _master->uid() != uid())
        setMaster(ownEntry());
}

void Session::sendNotify() const
{
    const auto buffer = Announcement::build(*this, Timestamp::now());
    sendMessage(buffer.data(), buffer.size());
}

void Session::sendMessage(const std::uint8_t* data, std::size_t length) const
{
    if (!canSendMessage())
        return;
    const auto datagram = _socket->makeDatagram(length + Announcement::TRAILER_SIZE);
    auto* bytes = static_cast<std::uint8_t*>(datagram->buffer());
    std::memcpy(bytes, data, length);
    Announcement::writeTrailer(bytes, length);
    datagram->destinationAddress = notifyAddress();
    datagram->destinationPort = notifyPort();
    _socket->sendDatagram(datagram);
}

} // namespace netsession
