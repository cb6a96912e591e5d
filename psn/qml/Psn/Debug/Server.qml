import QtQuick 2.15
import Corvalite 1.0 as C
import Psn 1.0 as Psn

// The debug panel of one PosiStageNet server's settings.
C.DebugObject {
    id: root

    property Psn.Server object: null

    title: object ? object.toString() : "Server null"
    content: ServerContent {
        object: root.object
    }
}
