import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Tesmir.Stores 1.0 as Stores

// A modal dialog centred in its window's overlay, without a header or paddings: its content
// draws everything.
C.Dialog {
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    header: null
    modal: true
    focus: true
    padding: 0
    topPadding: 0
    bottomPadding: 0
    leftPadding: 0
    rightPadding: 0
    palette.base: Stores.Theme.dialogColor
}
