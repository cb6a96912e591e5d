import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtQuick.Window 2.15
import Corvalite 1.0 as Corvalite

// A modal dialog centred in its window, above the on-screen keyboard while that shows, no wider
// than the window allows.
Dialog {
    id: control

    property real dialogImplicitWidth: Corvalite.Style.dialog.implicitWidth
    readonly property real _keyboardHeight: Qt.inputMethod.visible
        ? Qt.inputMethod.keyboardRectangle.height / Screen.devicePixelRatio : 0

    parent: T.Overlay.overlay
    modal: true
    focus: true
    x: parent ? Math.floor((parent.width - width) / 2) : 0
    y: parent ? Math.floor((parent.height - _keyboardHeight - height) / 2) : 0
    implicitWidth: parent ? Math.floor(Math.min(parent.width - 2 * Corvalite.Style.card.horizontalPadding,
        dialogImplicitWidth)) : dialogImplicitWidth
}
