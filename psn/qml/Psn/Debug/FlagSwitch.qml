import QtQuick 2.15
import Corvalite 1.0 as C

// A switch over the flag `text` of `object`: a toggle writes the flag when it differs, then the
// switch shows the flag again, so a refused write leaves it showing the flag as it is.
C.SwitchButton {
    id: toggle

    property QtObject object: null
    readonly property bool flag: object !== null && object[text]

    height: 32
    checked: flag
    onToggled: {
        if (object[text] !== checked)
            object[text] = checked
        checked = Qt.binding(() => toggle.flag)
    }
}
