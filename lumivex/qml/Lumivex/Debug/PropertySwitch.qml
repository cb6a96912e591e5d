import QtQuick 2.15
import Corvalite 1.0 as C

// A switch on one flag of `object`.
C.SwitchDelegate {
    id: toggle

    property QtObject object: null
    property string key
    readonly property bool flag: object !== null && object[key]

    width: parent ? parent.width : implicitWidth
    checked: flag
    onToggled: {
        if (object)
            object[key] = checked
        checked = Qt.binding(() => toggle.flag)
    }
}
