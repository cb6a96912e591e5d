import QtQuick 2.15
import Corvalite 1.0 as C
import NetTcp 1.0 as NetTcp

// The debug panel of one TCP socket.
C.DebugObject {
    id: root

    property NetTcp.Socket object: null

    title: object ? object.toString() : "Socket null"
    content: SocketContent {
        object: root.object
    }
}
