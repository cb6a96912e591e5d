#pragma once

#include "scripting/BuiltInModuleEngine.h"

#include "common/LogRateLimiter.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <cstddef>
#include <cstdint>

namespace tesmir {

class OscUdpServer;

// The base of the OSC modules: six network parameters, an endpoint that lives from enable to
// disable and follows the parameters, its traffic and binding shown in the module's status, the
// input and output switches, and the console lines of what goes in and out.
class AbstractOscEngine : public BuiltInModuleEngine {
    Q_OBJECT

public:
    explicit AbstractOscEngine(QObject* parent = nullptr);

    bool outputEnabled() const { return getBoolParam(OUTPUT_ENABLED, false); }
    QString outputAddress() const { return getStringParam(OUTPUT_ADDRESS, QStringLiteral("127.0.0.1")); }
    quint16 outputPort() const { return portOf(OUTPUT_PORT, _outputPort); }
    bool inputEnabled() const { return getBoolParam(INPUT_ENABLED, false); }
    QString inputAddress() const { return getStringParam(INPUT_ADDRESS, QStringLiteral("0.0.0.0")); }
    quint16 inputPort() const { return portOf(INPUT_PORT, _inputPort); }
    OscUdpServer* udpServer() const { return _udpServer; }

    void onEnable() override { enableUdpServer(); }
    void onUpdate(int) override {}
    void onDisable() override { disableUdpServer(); }

    static inline const QString OUTPUT_ENABLED = QStringLiteral("outputEnabled");
    static inline const QString OUTPUT_ADDRESS = QStringLiteral("outputAddress");
    static inline const QString OUTPUT_PORT = QStringLiteral("outputPort");
    static inline const QString INPUT_ENABLED = QStringLiteral("inputEnabled");
    static inline const QString INPUT_ADDRESS = QStringLiteral("inputAddress");
    static inline const QString INPUT_PORT = QStringLiteral("inputPort");

    // One received datagram, as the endpoint hands it on: decoded, then taken as a received
    // message (by the scripts' "onReceive" of the generic module). A datagram that is no OSC
    // message goes to the console; its error is returned, empty for a message.
    QString receivePacket(const std::uint8_t* data, std::size_t size);

    // One message already written: sent as it is.
    void sendPacket(const QByteArray& packet);

public slots:
    void send(const QVariantList& message);

protected:
    void addOutputEnabled(bool def);
    void addOutputAddress(const QString& def);
    void addOutputPort(quint16 def);
    void addInputEnabled(bool def);
    void addInputAddress(const QString& def);
    void addInputPort(quint16 def);

    void enableUdpServer();
    void disableUdpServer();
    void onReceivedImpl(const QVariantMap& message);
    virtual void onReceived(const QVariantMap& message) = 0;
    // What a peer sent and was refused, to the console: a flood of them gives the first few
    // lines and a count per interval.
    void consoleRefusal(const QString& text);

private:
    void addPort(const QString& name, const char* humanName, const char* description, quint16 def, quint16& kept);
    // The parameter's port when it lies in 1..65535, else the last valid one.
    quint16 portOf(const QString& name, quint16 kept) const;
    // The same, keeping a valid port and reporting an invalid one.
    quint16 validPort(const ActionParam* param, quint16& kept);
    void onStatusChanged(bool isError, const QString& status);

    OscUdpServer* _udpServer = nullptr;
    quint16 _outputPort = 0;
    quint16 _inputPort = 0;
    common::LogRateLimiter _refusals;
};

} // namespace tesmir
