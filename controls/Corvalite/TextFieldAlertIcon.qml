import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// The error mark of a field; it shakes each time it appears.
TextFieldIcon {
    id: root

    color: Corvalite.Style.errorColor
    source: Corvalite.Icons.alertCircle

    onVisibleChanged: {
        if (visible)
            shake.start()
    }

    ErrorSequentialAnimation { id: shake; target: root; x: 0 }
}
