import QtQuick 2.15
import Corvalite 1.0 as C

// A switch on one flag of `object`; when an `editor` takes the key (see PropertySlider), the flag
// goes to it in place of the object.
C.SwitchDelegate {
    id: toggle

    property QtObject object: null
    property string key
    property var editor: null
    readonly property bool flag: object !== null && object[key]

    width: parent ? parent.width : implicitWidth
    checked: flag
    onToggled: {
        if (object && editor && editor.takes(key))
            editor.edit(object, key, checked)
        else if (object)
            object[key] = checked
        checked = Qt.binding(() => toggle.flag)
    }
}
