import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions

// The mask of `camera` in grey as it stands, with the way to the mask editor for that camera
// and the request to clear it.
Column {
    id: root

    property QtObject device: null
    property QtObject camera: null
    readonly property bool ready: !!device && !!camera
    // Another picture each time the mask changes: the provider's image is not cached across.
    property int maskCounter: 0

    enabled: ready
    spacing: C.Style.smallSpacing

    Connections {
        target: root.camera
        function onMaskChanged() { ++root.maskCounter }
    }

    Image {
        objectName: "maskImage"
        x: C.Style.largeSpacing
        width: root.width - 2 * C.Style.largeSpacing
        height: root.camera && root.camera.width > 0 ? width * root.camera.height / root.camera.width : 0
        visible: !!root.camera && root.camera.maskValid
        fillMode: Image.PreserveAspectFit
        cache: false
        source: visible ? `image://CameraFrameMaskGray/${root.device.uid}/${root.camera.uid}?id=${root.maskCounter}` : ""
    }
    C.LabelCaption {
        leftPadding: C.Style.largeSpacing
        visible: !!root.camera && !root.camera.maskValid
        text: qsTr("No mask")
    }
    // Under each other when the pane is too narrow for both.
    Flow {
        x: C.Style.largeSpacing
        width: root.width - 2 * C.Style.largeSpacing
        spacing: C.Style.smallSpacing

        C.FlatButton {
            objectName: "editMaskButton"
            icon.source: C.Icons.brush
            text: qsTr("Edit Mask")
            onClicked: Actions.Creator.showCreateMaskPage(Tesmir.View.screenUid, root.device.uid, root.camera.uid)
        }
        C.FlatButton {
            objectName: "clearMaskButton"
            text: qsTr("Clear Mask")
            enabled: !!root.camera && root.camera.maskValid
            onClicked: Actions.Creator.clearMask(root.camera.path)
        }
    }
}
