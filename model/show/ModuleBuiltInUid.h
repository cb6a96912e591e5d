#pragma once

#include <QObject>

namespace tesmir {

// The drivers built into the application, as QML names them; the stored form is fbs::ModuleBuiltInUid.
class ModuleBuiltInUid {
    Q_GADGET

public:
    enum Enum {
        Undefined = 0,
        Udp = 1,
        TcpClient = 2,
        TcpServer = 3,
        WebSocketClient = 4,
        WebSocketServer = 5,
        HttpClient = 6,
        ArtNet = 101,
        sAcn = 102,
        Psn = 103,
        Osc = 104,
        OscQuery = 105,
        Citp = 106,
        GrandMa2Telnet = 107,
        TesmirOsc = 1001,
        HelloWorld = 10001,
    };
    Q_ENUM(Enum)
};

} // namespace tesmir
