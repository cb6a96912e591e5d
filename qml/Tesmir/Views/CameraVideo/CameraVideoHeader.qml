import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Stores 1.0 as Stores

// The camera view's part of its area's header: its name while the area's left panel is closed,
// then the mask editor, the action-area, zoom and camera-bar switches and the device's
// connection. Editing needs the show's admin mode.
Item {
    id: root

    property Item cameraView: null
    property QtObject area: null
    readonly property bool _admin: Tesmir.Show.admin
    readonly property int _barPosition: Stores.Show.cameraButtonViewPosition
    readonly property QtObject _viewState: cameraView ? cameraView.cameraVideoView : null
    readonly property QtObject _device: cameraView ? cameraView.lumivexDevice : null

    C.LabelHeadline6 {
        anchors.left: parent.left
        anchors.right: buttons.left
        anchors.verticalCenter: parent.verticalCenter
        leftPadding: C.Style.smallSpacing
        elide: Text.ElideRight
        visible: !(root.area && root.area.leftPanelOpened)
        text: "Ossel"
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter

        C.AppBarButton {
            objectName: "editMaskButton"
            icon.source: C.Icons.layersOutline
            enabled: root._admin && !!root.cameraView && !!root.cameraView.lumivexCamera
            T.ToolTip.visible: hovered
            T.ToolTip.delay: 500
            T.ToolTip.text: qsTr("Edit Mask")
            onClicked: Actions.Creator.showCreateMaskPage(Tesmir.View.screenUid, root.cameraView.deviceUid, root.cameraView.cameraUid)
        }
        C.AppBarButton {
            objectName: "actionAreasButton"
            icon.source: C.Icons.vectorSquare
            enabled: root._admin && !!root._viewState
            highlighted: !!root._viewState && root._viewState.showActionAreas
            onClicked: Actions.Creator.setCameraVideoViewShowActionAreas(root._viewState.path,
                                                                         !root._viewState.showActionAreas)
        }
        C.AppBarButton {
            objectName: "zoomButton"
            icon.source: C.Icons.gesturePinch
            enabled: root._admin
            highlighted: !!root.cameraView && root.cameraView.zoomInteractive
            onClicked: root.cameraView.zoomInteractive = !root.cameraView.zoomInteractive
        }
        Repeater {
            model: [
                { name: "barNoneButton", icon: C.Icons.cellphoneDock, position: Tesmir.Position.None },
                { name: "barTopButton", icon: C.Icons.dockTop, position: Tesmir.Position.Top },
                { name: "barBottomButton", icon: C.Icons.dockBottom, position: Tesmir.Position.Bottom },
            ]
            C.AppBarButton {
                objectName: modelData.name
                icon.source: modelData.icon
                enabled: root._admin
                highlighted: root._barPosition === modelData.position
                onClicked: Actions.Creator.setLumivexViewCameraButtonPosition(modelData.position)
            }
        }
        C.SquareButton {
            objectName: "connectButton"
            anchors.verticalCenter: parent.verticalCenter
            enabled: root._admin && !!root._device
            checked: !!root._device && root._device.connectRequested
            icon.source: checked ? C.Icons.lanConnect : C.Icons.lanDisconnect
            T.ToolTip.visible: hovered || pressed
            T.ToolTip.delay: 500
            T.ToolTip.text: checked ? qsTr("Disconnect Device") : qsTr("Connect Device")
            onClicked: Actions.Creator.setLumivexDeviceConnectRequested(root._device.path, !checked)
        }
    }
}
