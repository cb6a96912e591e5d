import QtQuick 2.15
import Corvalite 1.0 as C
import Psn 1.0 as Psn

// The debug panel of one PosiStageNet tracker; its list acts on `remove` and `move`.
C.DebugObject {
    id: root

    property Psn.Tracker object: null

    signal remove(int localId)
    signal move(int from, int to)

    title: object ? object.toString() : "Tracker null"
    content: TrackerContent {
        object: root.object
        onRemove: root.remove(localId)
        onMove: root.move(from, to)
    }
}
