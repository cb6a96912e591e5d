#pragma once

#include <QObject>

// Enumerations QML reads by name, each in a meta-object of its own (registered uncreatable).
namespace tesmir {
namespace enums {

namespace actionParamType {
Q_NAMESPACE
enum ActionParamType {
    Undefined = 0,
    Bool = 1,
    Int = 2,
    Double = 3,
    String = 4,
    Trigger = 5,
    Color = 6,
    Vector2D = 7,
    Vector3D = 8,
    Target = 9,
    Module = 10,
    ActionArea = 11,
};
Q_ENUM_NS(ActionParamType)
} // namespace actionParamType

namespace connectionState {
Q_NAMESPACE
enum ConnectionState { Disconnected = 0, ConnectionError = 1, PendingConnect = 2, Connected = 3 };
Q_ENUM_NS(ConnectionState)
} // namespace connectionState

namespace messageLevel {
Q_NAMESPACE
enum MessageLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };
Q_ENUM_NS(MessageLevel)
} // namespace messageLevel

namespace moduleBuiltInUid {
Q_NAMESPACE
enum ModuleBuiltInUid {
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
Q_ENUM_NS(ModuleBuiltInUid)
} // namespace moduleBuiltInUid

} // namespace enums
} // namespace tesmir
