import QtQuick 2.15
import Corvalite 1.0 as C
import NetUdp 1.0 as NetUdp

// The debug panel of one UDP socket.
C.DebugObject {
    id: root

    property NetUdp.Socket object: null

    title: object ? object.toString() : "Socket null"
    content: SocketContent {
        object: root.object
    }
}
