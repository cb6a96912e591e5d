import QtQuick 2.15
import DebugView 1.0
import Psn 1.0 as Psn

// The debug panel of one PosiStageNet server's settings.
DebugFrame {
    id: root

    property Psn.Server object: null

    title: object ? object.toString() : "Server null"
    content: Component {
        ServerContent {
            object: root.object
        }
    }
}
