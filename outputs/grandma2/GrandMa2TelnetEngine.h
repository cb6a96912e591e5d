#pragma once

#include "scripting/BuiltInModuleEngine.h"

namespace tesmir {

class GrandMa2TelnetClient;
class GrandMa2TelnetController;

// The grandMA2 module: remote-controls a lighting console through its telnet command line.
// A telnet client holds the connection (its worker on a thread of its own), a controller the
// login dialogue; scripts call "send" with one command line. The module's state, info,
// counters and console follow both.
class GrandMa2TelnetEngine : public BuiltInModuleEngine {
    Q_OBJECT

public:
    static inline const QString IP = QStringLiteral("ip");
    static inline const QString PORT = QStringLiteral("port");
    static inline const QString USER_NAME = QStringLiteral("userName");
    static inline const QString USER_PASSWORD = QStringLiteral("userPassword");
    static constexpr quint16 DEFAULT_PORT = 30000;

    explicit GrandMa2TelnetEngine(QObject* parent = nullptr);

    GrandMa2TelnetController* controller() const { return _controller; }
    GrandMa2TelnetClient* client() const { return _client; }

    void onInit() override;
    void onInitFunctions() override;
    void onInitCallbacks() override {}
    void onInitProperties() override;
    void onEnable() override;
    void onUpdate(int) override {}
    void onDisable() override;

private:
    void connectClient();
    void connectController();
    void applyIp(const ActionParam* param);
    // A port outside 1..65535 is refused with an info error; the client keeps its last one.
    void applyPort(const ActionParam* param);
    void applyUserName(const ActionParam* param);
    void applyUserPassword(const ActionParam* param);
    void onControllerStateChanged(int state);
    void relayControllerInfo();

    GrandMa2TelnetController* _controller = nullptr;
    GrandMa2TelnetClient* _client = nullptr;
};

} // namespace tesmir
