import QtQuick 2.15
import Corvalite 1.0 as C
import NetTcp 1.0 as NetTcp

// The debug panel of one TCP server and its clients.
C.DebugObject {
    id: root

    property NetTcp.Server object: null

    title: object ? object.toString() : "Server null"
    content: ServerContent {
        object: root.object
    }
}
