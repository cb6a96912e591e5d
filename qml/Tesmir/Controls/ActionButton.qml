import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C

// A square icon button whose attached tool tip shows while it is hovered, or for a moment after
// a press and hold (touch has no hover).
C.SquareButton {
    id: control

    T.ToolTip.visible: hovered && T.ToolTip.text !== ""
    T.ToolTip.delay: 500
    T.ToolTip.timeout: 1500

    onPressAndHold: {
        if (T.ToolTip.text !== "")
            T.ToolTip.show(T.ToolTip.text, T.ToolTip.timeout)
    }
}
