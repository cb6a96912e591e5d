import QtQuick 2.15
import DebugView 1.0
import NetTcp 1.0 as NetTcp

// The debug panel of one TCP server and its clients.
DebugFrame {
    id: root

    property NetTcp.Server object: null

    title: object ? object.toString() : "Server null"
    content: Component {
        ServerContent {
            object: root.object
        }
    }
}
