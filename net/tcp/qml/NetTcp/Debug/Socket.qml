import QtQuick 2.15
import DebugView 1.0
import NetTcp 1.0 as NetTcp

// The debug panel of one TCP socket.
DebugFrame {
    id: root

    property NetTcp.Socket object: null

    title: object ? object.toString() : "Socket null"
    content: Component {
        SocketContent {
            object: root.object
        }
    }
}
