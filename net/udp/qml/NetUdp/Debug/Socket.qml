import QtQuick 2.15
import DebugView 1.0
import NetUdp 1.0 as NetUdp

// The debug panel of one UDP socket.
DebugFrame {
    id: root

    property NetUdp.Socket object: null

    title: object ? object.toString() : "Socket null"
    content: Component {
        SocketContent {
            object: root.object
        }
    }
}
