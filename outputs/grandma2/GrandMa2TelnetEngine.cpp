/*
 * Joins a telnet client and a login controller into a module engine and mirrors their condition in
 * the engine's own state, counters and messages. Parameters flow down through the apply methods,
 * both on a change and again in onEnable, just before the client starts. Lines from the console go
 * from the client to the controller; the controller's strings go back the same way and are counted
 * here. The engine shows Connected only when the controller reports an accepted login, not when
 * the socket opens.
 */
#include "outputs/grandma2/GrandMa2TelnetEngine.h"

#include "model/show/ActionParam.h"
#include "outputs/grandma2/GrandMa2TelnetClient.h"
#include "outputs/grandma2/GrandMa2TelnetController.h"
#include "scripting/ParamRange.h"

namespace tesmir {

GrandMa2TelnetEngine::GrandMa2TelnetEngine(QObject* parent)
    : BuiltInModuleEngine(parent)
{
}

void GrandMa2TelnetEngine::onInit()
{
    _controller = new GrandMa2TelnetController(this);
    _controller->setObjectName(QStringLiteral("controller"));
    _client = new GrandMa2TelnetClient(this);
    _client->setObjectName(QStringLiteral("client"));
    // Has to come before connectClient and connectController: Qt runs directly connected slots in
    // the order of connection, and the counters there count on this tie being the older one.
    _client->setController(_controller);
    // The port an invalid parameter value leaves in place.
    _client->setPeerPort(DEFAULT_PORT);
    _client->setUseWorkerThread(true);
    // The connections below carry later changes only, so the present values are copied first.
    _controller->setLogIncoming(logIncoming());
    _controller->setLogOutgoing(logOutgoing());
    connect(this, &BuiltInModuleEngine::logIncomingChanged, _controller, &GrandMa2TelnetController::setLogIncoming);
    connect(this, &BuiltInModuleEngine::logOutgoingChanged, _controller, &GrandMa2TelnetController::setLogOutgoing);
    connectClient();
    connectController();
    setConnectionAvailable(true);
    setRxAvailable(true);
    setTxAvailable(true);
}

void GrandMa2TelnetEngine::connectClient()
{
    connect(_client, &GrandMa2TelnetClient::rxBytesTotalChanged, this, &GrandMa2TelnetEngine::setRxBytesTotal);
    connect(_client, &GrandMa2TelnetClient::txBytesTotalChanged, this, &GrandMa2TelnetEngine::setTxBytesTotal);
    connect(_client, &GrandMa2TelnetClient::rxBytesPerSecondsChanged, this,
        &GrandMa2TelnetEngine::setRxBytesPerSeconds);
    connect(_client, &GrandMa2TelnetClient::txBytesPerSecondsChanged, this,
        &GrandMa2TelnetEngine::setTxBytesPerSeconds);
    // After the controller, which the client tied to its lines first.
    connect(_client, &GrandMa2TelnetClient::lineAvailable, this,
        [this] { setPacketReceivedCount(packetReceivedCount() + 1); });
    connect(_client, &GrandMa2TelnetClient::socketError, this, [this](int, const QString& description) {
        setConnectionState(ConnectionState::ConnectionError);
        setInfoError(tr("Network Error: %1").arg(description));
    });
    // The dialogue is reset both when the connection comes and when it goes, so no login state
    // outlives its connection. An open socket is still PendingConnect, since the login has yet to
    // happen.
    connect(_client, &GrandMa2TelnetClient::isConnectedChanged, this, [this](bool connected) {
        _controller->clear();
        if (!connected) {
            setConnectionState(ConnectionState::ConnectionError);
            return;
        }
        setConnectionState(ConnectionState::PendingConnect);
        setInfoLog(tr("Success connect to GrandMA2 at %1:%2").arg(_client->peerAddress()).arg(_client->peerPort()));
    });
    // Running spans the connection attempts: a connection lost shows as ConnectionError above, and
    // only the end of running shows as Disconnected.
    connect(_client, &GrandMa2TelnetClient::isRunningChanged, this, [this](bool running) {
        if (!running) {
            setConnectionState(ConnectionState::Disconnected);
            return;
        }
        setConnectionState(ConnectionState::PendingConnect);
        setInfoDebug(tr("Try to connect to GrandMA2 at %1:%2 ...").arg(_client->peerAddress()).arg(_client->peerPort()));
    });
}

void GrandMa2TelnetEngine::connectController()
{
    // After the client, which passed the string on first.
    connect(_controller, &GrandMa2TelnetController::requestSendString, this, [this] {
        // The same test as in sendIfConnected, so a string dropped there is not counted as sent.
        if (_client->isConnected())
            setPacketSentCount(packetSentCount() + 1);
    });
    connect(_controller, &GrandMa2TelnetController::stateChanged, this,
        &GrandMa2TelnetEngine::onControllerStateChanged);
    // A turn later, when the controller has set both the message and its level.
    connect(_controller, &GrandMa2TelnetController::infoMessageChanged, this,
        &GrandMa2TelnetEngine::relayControllerInfo, Qt::QueuedConnection);
    connect(_controller, &GrandMa2TelnetController::logInfo, this, &GrandMa2TelnetEngine::consoleLog);
    connect(_controller, &GrandMa2TelnetController::logError, this, &GrandMa2TelnetEngine::consoleWarn);
}

// WaitForError falls to the default: an error line during a session leaves the engine Connected.
// Without the connection test, the reset on a lost connection would briefly show as
// PendingConnect.
void GrandMa2TelnetEngine::onControllerStateChanged(int state)
{
    if (!_client->isConnected())
        return;
    switch (state) {
    case GrandMa2TelnetController::WaitMessage:
        setConnectionState(ConnectionState::Connected);
        break;
    case GrandMa2TelnetController::WaitPleaseLogin:
    case GrandMa2TelnetController::WaitLoginSuccess:
    case GrandMa2TelnetController::LoginError:
        setConnectionState(ConnectionState::PendingConnect);
        break;
    default:
        break;
    }
}

// Being queued, it reads the message and level as they are on delivery, not as they were when the
// signal was sent. The empty message left by clear() is not passed on.
void GrandMa2TelnetEngine::relayControllerInfo()
{
    if (_client->isConnected() && !_controller->infoMessage().isEmpty())
        setInfo(_controller->infoType(), _controller->infoMessage());
}

void GrandMa2TelnetEngine::onInitFunctions()
{
    // Uses the first argument only and ignores the rest. The login state is not checked here: a
    // command given before the login is accepted still goes out if the socket is connected.
    addFunction(QStringLiteral("send"), [this](const QVariantList& args) {
        if (args.isEmpty())
            return;
        const QString command = args.first().toString();
        if (!command.isEmpty())
            _controller->sendCommand(command);
    });
}

void GrandMa2TelnetEngine::onInitProperties()
{
    const QString network = tr("Network");
    const QString show = tr("Show");
    addString(IP, [&](ActionParam* p) {
        p->setHumanName(tr("Station Ip"));
        p->setDescription(
            tr("GrandMa2 Station Ip Address. Can be '127.0.0.1' if Ma2onPc is running on your computer."));
        p->setValue(QStringLiteral("127.0.0.1"));
        p->setCategory(network);
    });
    addInt(PORT, [&](ActionParam* p) {
        p->setHumanName(tr("Port"));
        p->setDescription(tr("Telnet Port of GrandMa2. From documentation it is 30000 by default."));
        p->setValue(int(DEFAULT_PORT));
        p->setCategory(network);
        // applyPort checks the same bounds itself, so a change of range has to be made in both
        // places.
        p->setFrom(1);
        p->setTo(65535);
    });
    addString(USER_NAME, [&](ActionParam* p) {
        p->setHumanName(tr("User Name"));
        p->setDescription(tr("User name that will be used with 'Login' keyword. For example 'administrator' or 'guest'."));
        p->setValue(QStringLiteral("guest"));
        p->setCategory(show);
    });
    addString(USER_PASSWORD, [&](ActionParam* p) {
        p->setHumanName(tr("User Password"));
        p->setDescription(tr("Password that will be used with 'Login' keyword. For example 'tulpe'."));
        // With this empty default, login() sends the name alone: `Login "guest"`.
        p->setValue(QString());
        p->setCategory(show);
        p->setSecret(true);
    });
    onParamChanged(IP, [this](const ActionParam* p) { applyIp(p); });
    onParamChanged(PORT, [this](const ActionParam* p) { applyPort(p); });
    onParamChanged(USER_NAME, [this](const ActionParam* p) { applyUserName(p); });
    onParamChanged(USER_PASSWORD, [this](const ActionParam* p) { applyUserPassword(p); });
}

void GrandMa2TelnetEngine::applyIp(const ActionParam* param)
{
    if (_client && param && param->value().isValid())
        _client->setPeerAddress(param->value().toString());
}

// A value outside 1 to 65535, such as 70000, is refused and the client keeps the port it had. The
// bounds also make the cast to quint16 lossless.
void GrandMa2TelnetEngine::applyPort(const ActionParam* param)
{
    if (!_client || !param || !param->value().isValid())
        return;
    if (const auto port = wholeNumberIn(param->value(), 1, 65535)) {
        _client->setPeerPort(static_cast<quint16>(*port));
        acceptParam(param->name());
    } else {
        refuseParam(param->name(), tr("Invalid port %1").arg(param->value().toString()));
    }
}

// In a running session a new name reaches the controller's onRetryLogging and so brings a fresh
// login.
void GrandMa2TelnetEngine::applyUserName(const ActionParam* param)
{
    if (_controller && param && param->value().isValid())
        _controller->setUserName(param->value().toString());
}

// An empty string is a valid value and does clear the password; only an invalid variant is
// skipped.
void GrandMa2TelnetEngine::applyUserPassword(const ActionParam* param)
{
    if (_controller && param && param->value().isValid())
        _controller->setUserPassword(param->value().toString());
}

// The parameters go in before start(), so the first attempt already uses the current address and
// port, and the credentials are in place when the console asks.
void GrandMa2TelnetEngine::onEnable()
{
    applyIp(getParam(IP));
    applyPort(getParam(PORT));
    applyUserName(getParam(USER_NAME));
    applyUserPassword(getParam(USER_PASSWORD));
    _client->start();
}

// The engine's state is not set here; Disconnected comes from the isRunningChanged handler.
void GrandMa2TelnetEngine::onDisable() { _client->stop(); }

} // namespace tesmir
