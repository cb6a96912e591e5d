import QtQuick 2.15
import Corvalite 1.0 as C
import Lumivex 1.0 as Lumivex

// The camera's firmware update while it runs.
Column {
    id: bar

    property Lumivex.Camera object: null

    visible: !!object && object.isUpdating

    Caption { text: qsTr("Updating firmware ...") }
    C.ProgressBar {
        objectName: "updateProgress"
        width: parent.width
        // As a fraction: a bar keeps a value clamped to bounds that change after it.
        value: bar.object && bar.object.updateRequiredTime > 0
            ? bar.object.updateProgressTime / bar.object.updateRequiredTime : 0
    }
}
