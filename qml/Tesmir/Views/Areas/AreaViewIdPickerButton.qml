import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C

// One view of the picker: its icon above its name.
C.OutlineButton {
    implicitWidth: 200
    topPadding: 16
    bottomPadding: 16
    icon.width: 32
    icon.height: 32
    display: T.AbstractButton.TextUnderIcon
    highlighted: false
}
