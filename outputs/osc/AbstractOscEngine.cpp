/*
 * Registers the network parameters of an OSC module, carries address and port changes to the UDP
 * endpoint, and passes messages between endpoint and module. The endpoint exists between
 * enableUdpServer and disableUdpServer; parameters may change outside that span, so the handlers
 * test the pointer and enabling reads the current values afresh. Outgoing traffic goes through
 * send or sendPacket, incoming through onReceivedImpl, and each direction checks its own switch
 * there. Ports pass through isPort, with the last valid one kept in _outputPort or _inputPort as
 * the fallback.
 */
#include "outputs/osc/AbstractOscEngine.h"

#include "model/Timestamp.h"
#include "model/show/ActionParam.h"
#include "outputs/osc/OscMessageConverter.h"
#include "outputs/osc/OscUdpServer.h"

namespace tesmir {

namespace {

const QString NETWORK = QStringLiteral("Network");

void describe(ActionParam* p, const char* humanName, const char* description, const QVariant& value)
{
    p->setHumanName(AbstractOscEngine::tr(humanName));
    p->setDescription(AbstractOscEngine::tr(description));
    p->setValue(value);
    p->setCategory(NETWORK);
}

void describeSwitch(ActionParam* p, const char* humanName, const char* description, bool value)
{
    describe(p, humanName, description, value);
    p->setUseSwitch(true);
}

} // namespace

AbstractOscEngine::AbstractOscEngine(QObject* parent)
    : BuiltInModuleEngine(parent)
{
}

void AbstractOscEngine::addOutputEnabled(bool def)
{
    addBool(OUTPUT_ENABLED,
        [def](ActionParam* p) { describeSwitch(p, "Output Enabled", "Enable message output", def); });
    onParamChanged(OUTPUT_ENABLED, [this](const ActionParam*) { setTxAvailable(outputEnabled()); });
    // The starting state is set directly from the default; the handler above serves later changes.
    setTxAvailable(def);
}

void AbstractOscEngine::addOutputAddress(const QString& def)
{
    // The lambda borrows def, which may be a temporary of the caller, so it has to run before this
    // method returns.
    addString(OUTPUT_ADDRESS,
        [&def](ActionParam* p) { describe(p, "Output Ip", "Osc message output ip address.", def); });
    onParamChanged(OUTPUT_ADDRESS, [this](const ActionParam*) {
        if (_udpServer)
            _udpServer->setTxAddress(outputAddress());
    });
}

void AbstractOscEngine::addOutputPort(quint16 def)
{
    addPort(OUTPUT_PORT, "Output Port", "Osc message output ip address port.", def, _outputPort);
    onParamChanged(OUTPUT_PORT, [this](const ActionParam* p) {
        const quint16 port = validPort(p, _outputPort);
        if (_udpServer)
            _udpServer->setTxPort(port);
    });
}

void AbstractOscEngine::addInputEnabled(bool def)
{
    addBool(INPUT_ENABLED, [def](ActionParam* p) { describeSwitch(p, "Input Enabled", "Enable message input", def); });
    onParamChanged(INPUT_ENABLED, [this](const ActionParam*) {
        setRxAvailable(inputEnabled());
        setConnectionAvailable(inputEnabled());
    });
    setRxAvailable(def);
    setConnectionAvailable(def);
}

void AbstractOscEngine::addInputAddress(const QString& def)
{
    addString(INPUT_ADDRESS, [&def](ActionParam* p) { describe(p, "Input Ip", "Osc message input ip address", def); });
    onParamChanged(INPUT_ADDRESS, [this](const ActionParam*) {
        if (_udpServer)
            _udpServer->setRxAddress(inputAddress());
    });
}

void AbstractOscEngine::addInputPort(quint16 def)
{
    addPort(INPUT_PORT, "Input Port", "Osc message input ip address port", def, _inputPort);
    onParamChanged(INPUT_PORT, [this](const ActionParam* p) {
        const quint16 port = validPort(p, _inputPort);
        if (_udpServer)
            _udpServer->setRxPort(port);
    });
}

void AbstractOscEngine::addPort(const QString& name, const char* humanName, const char* description, quint16 def, quint16& kept)
{
    // The default goes in first, so that it is the fallback if the value the parameter holds after
    // addInt is refused. With a default of 41000 and a held value of 70000, the port stays 41000.
    kept = def;
    const ActionParam* param = addInt(name, [&](ActionParam* p) {
        describe(p, humanName, description, def);
        p->setFrom(1);
        p->setTo(65535);
    });
    if (param)
        validPort(param, kept);
}

namespace {

bool isPort(const QVariant& value)
{
    bool ok = false;
    // Read as 64 bits and checked before any narrowing: 70000 cut to 16 bits would pass for port
    // 4464. Text that is no number clears ok.
    const qlonglong port = value.toLongLong(&ok);
    return ok && port >= 1 && port <= 65535;
}

} // namespace

quint16 AbstractOscEngine::portOf(const QString& name, quint16 kept) const
{
    const QVariant value = getParamVariant(name);
    return isPort(value) ? static_cast<quint16>(value.toUInt()) : kept;
}

// A check ends in either acceptParam or refuseParam, and kept changes only on a valid value, so
// the change handlers can pass the result to the endpoint without testing it.
quint16 AbstractOscEngine::validPort(const ActionParam* param, quint16& kept)
{
    if (isPort(param->value())) {
        kept = static_cast<quint16>(param->value().toUInt());
        acceptParam(param->name());
    } else {
        refuseParam(param->name(), tr("Invalid port %1").arg(param->value().toString()));
    }
    return kept;
}

// Overwrites _udpServer, so a previous endpoint must have gone through disableUdpServer first. The
// signals are connected before the settings are applied, so that a status or error raised while
// applying them is not missed.
void AbstractOscEngine::enableUdpServer()
{
    auto* server = new OscUdpServer(this);
    _udpServer = server;
    server->setObjectName(QStringLiteral("udpServer"));
    connect(server, &OscUdpServer::rxBytesTotalChanged, this, &AbstractOscEngine::setRxBytesTotal);
    connect(server, &OscUdpServer::txBytesTotalChanged, this, &AbstractOscEngine::setTxBytesTotal);
    connect(server, &OscUdpServer::rxBytesPerSecondsChanged, this, &AbstractOscEngine::setRxBytesPerSeconds);
    connect(server, &OscUdpServer::txBytesPerSecondsChanged, this, &AbstractOscEngine::setTxBytesPerSeconds);
    connect(server, &OscUdpServer::packetReceivedCountChanged, this, &AbstractOscEngine::setPacketReceivedCount);
    connect(server, &OscUdpServer::packetSentCountChanged, this, &AbstractOscEngine::setPacketSentCount);
    // Errors caused by incoming packets take the rate-limited path, since peers decide how many
    // there are; send errors go straight to the console.
    connect(server, &OscUdpServer::receiveError, this, &AbstractOscEngine::consoleRefusal);
    connect(server, &OscUdpServer::sendError, this, &AbstractOscEngine::consoleError);
    connect(server, &OscUdpServer::statusChanged, this, &AbstractOscEngine::onStatusChanged);
    connect(server, &OscUdpServer::received, this, &AbstractOscEngine::onReceivedImpl);
    server->setTxAddress(outputAddress());
    server->setTxPort(outputPort());
    server->setRxAddress(inputAddress());
    server->setRxPort(inputPort());
    server->setRxEnabled(inputEnabled());
    setConnectionState(ConnectionState::Disconnected);
}

void AbstractOscEngine::disableUdpServer()
{
    if (_udpServer) {
        // deleteLater leaves the object alive until the event loop deletes it. Cutting the
        // connections first keeps a signal emitted in between from changing the status or
        // delivering a message after the module was disabled.
        disconnect(_udpServer, nullptr, this, nullptr);
        disconnect(this, nullptr, _udpServer, nullptr);
        _udpServer->deleteLater();
        _udpServer = nullptr;
    }
    setConnectionState(ConnectionState::Disconnected);
}

void AbstractOscEngine::onStatusChanged(bool isError, const QString& status)
{
    if (isError) {
        setInfoError(tr("Fail to listen to address %1:%2.\n%3.").arg(inputAddress()).arg(inputPort()).arg(status));
        setConnectionState(ConnectionState::ConnectionError);
        return;
    }
    // A shared port still counts as connected; only the status text becomes a warning.
    if (_udpServer && _udpServer->rxPortShared()) {
        setInfoWarn(status + QLatin1Char('\n')
            + tr("Port %1 is also bound by another socket of this machine (another module or program): each "
                 "datagram sent to it reaches only one of them.")
                  .arg(inputPort()));
    } else {
        setInfoLog(status);
    }
    setConnectionState(ConnectionState::Connected);
}

void AbstractOscEngine::send(const QVariantList& message)
{
    if (!outputEnabled())
        return;
    // Only the first element of the list appears in the log, read as a message map; the whole list
    // goes to the endpoint.
    if (logOutgoing() && !message.isEmpty())
        emit consoleLog(QStringLiteral("Send : %1").arg(OscMessageConverter::toString(message.first().toMap())));
    if (_udpServer)
        _udpServer->send(message);
}

void AbstractOscEngine::sendPacket(const QByteArray& packet)
{
    if (outputEnabled() && _udpServer)
        _udpServer->sendPacket(reinterpret_cast<const std::uint8_t*>(packet.constData()), std::size_t(packet.size()));
}

QString AbstractOscEngine::receivePacket(const std::uint8_t* data, std::size_t size)
{
    // An empty error text is what marks success. The input switch is tested later, in
    // onReceivedImpl, so with input off a valid message is dropped and still returns an empty
    // error, while a malformed one is still reported.
    QString error;
    const QVariantMap message = OscMessageConverter::handlePacket(data, size, error);
    if (error.isEmpty())
        onReceivedImpl(message);
    else
        consoleRefusal(error);
    return error;
}

void AbstractOscEngine::consoleRefusal(const QString& text)
{
    const auto summarize = [this](std::uint64_t dropped, std::int64_t overMs) {
        emit consoleError(tr("%1 more refused messages dropped over %2 ms").arg(dropped).arg(overMs));
    };
    if (_refusals.admit(std::int64_t(Timestamp::now()), summarize))
        emit consoleError(text);
}

void AbstractOscEngine::onReceivedImpl(const QVariantMap& message)
{
    if (!inputEnabled())
        return;
    // Logged before the handler runs, so the line comes ahead of anything the handler prints.
    if (logIncoming())
        emit consoleLog(QStringLiteral("Receive : %1").arg(OscMessageConverter::toString(message)));
    onReceived(message);
}

} // namespace tesmir
