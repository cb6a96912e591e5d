import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtQuick.Window 2.15
import Corvalite 1.0 as Corvalite

// A page whose content, a pane as wide as the page, scrolls where it is larger than the page,
// and makes room for the on-screen keyboard.
Page {
    id: control

    default property alias content: pane.contentData
    readonly property alias pane: pane
    readonly property alias flickable: flickable

    Flickable {
        id: flickable
        anchors.fill: parent
        contentWidth: width
        contentHeight: pane.implicitHeight
            + (Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height / Screen.devicePixelRatio : 0)
        flickableDirection: Flickable.AutoFlickIfNeeded
        boundsBehavior: Flickable.StopAtBounds

        T.ScrollIndicator.vertical: ScrollIndicator {}

        Pane {
            id: pane
            width: flickable.width
        }
    }
}
