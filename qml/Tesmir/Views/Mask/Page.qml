import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Controls 1.0 as TC
import Tesmir.Model 1.0 as Model
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Lumivex.Controls 1.0 as LC

// The mask editor: one camera's live picture with its mask tinted over it, painted with the
// pointer in Draw and Erase mode (moved and zoomed in Move mode), the tools below it and a
// drawer of every camera to switch to (beside the picture when the page is wider than 840,
// over it otherwise). The page keeps nothing: it takes its state through its properties and
// reports every request through its signals.
TC.Page {
    id: root

    property int pageMode: Tesmir.MaskPageMode.Move
    property real brushSize: 100
    property QtObject lumivexDevices: null
    property int lumivexDeviceUid: 0
    property int lumivexCameraUid: 0
    readonly property QtObject lumivexCamera: devices.currentCamera
    readonly property alias virtualDrawerOpened: inlineDrawer.opened
    readonly property bool cameraNavigationOpened: inlineDrawer.visible || modalDrawer.visible
    readonly property bool inlineDrawerEnabled: width > 840
    property int preferredDrawerWidth: 384
    property real randomMaskCounter: 0
    readonly property alias video: video
    readonly property alias toolBar: toolBar
    readonly property alias inlineDrawer: inlineDrawer
    readonly property alias modalDrawer: modalDrawer

    signal pageModeClicked(int pageMode)
    signal brushSizeMoved(real brushSize)
    signal drawLineMask(var cameraPath, real fromX, real fromY, real toX, real toY, real brushWidth, bool additive,
                        int touchId)
    signal clearMask(var cameraPath)
    signal cameraSelected(int deviceUid, int cameraUid)
    signal closeRequested()

    function openNavigationDrawer() {
        if (inlineDrawerEnabled)
            inlineDrawer.open()
        else
            modalDrawer.open()
    }

    function closeNavigationDrawer() {
        inlineDrawer.close()
        modalDrawer.close()
    }

    // The inline drawer open at once, without its animation.
    function forceOpenVirtualDrawer() {
        inlineDrawer.position = 1
        inlineDrawer.open()
    }

    onInlineDrawerEnabledChanged: {
        if (inlineDrawerEnabled)
            modalDrawer.close()
        else
            inlineDrawer.close()
    }
    onLumivexCameraChanged: randomMaskCounter = Math.random()

    Connections {
        target: root.lumivexCamera
        function onMaskChanged() { root.randomMaskCounter = Math.random() }
    }

    Model.LumivexDeviceListModel {
        id: devices
        lumivexDevices: root.lumivexDevices
        currentDeviceUid: Math.max(0, root.lumivexDeviceUid)
        currentCameraUid: Math.max(0, root.lumivexCameraUid)
    }

    header: TC.ToolBar {
        palette.base: Stores.Theme.backgroundColor

        Row {
            anchors.fill: parent

            TC.ActionButton {
                id: back
                objectName: "closeButton"
                anchors.verticalCenter: parent.verticalCenter
                icon.source: C.Icons.arrowLeft
                onClicked: root.closeRequested()
            }
            C.LabelHeadline6 {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - back.width - clear.width - cameras.width
                text: qsTr("Mask Editor")
                elide: Text.ElideRight
            }
            TC.ActionButton {
                id: clear
                objectName: "clearMaskButton"
                anchors.verticalCenter: parent.verticalCenter
                icon.source: C.Icons.trashCanOutline
                enabled: !!root.lumivexCamera && root.lumivexCamera.maskValid
                T.ToolTip.visible: hovered || pressed
                T.ToolTip.text: qsTr("Clear mask")
                onClicked: root.clearMask(root.lumivexCamera.path)
            }
            TC.ActionButton {
                id: cameras
                objectName: "cameraDrawerButton"
                anchors.verticalCenter: parent.verticalCenter
                icon.source: C.Icons.cameraOutline
                onClicked: root.cameraNavigationOpened ? root.closeNavigationDrawer() : root.openNavigationDrawer()
            }
        }
    }

    Item {
        id: main
        anchors.fill: parent
        anchors.margins: C.Style.largeSpacing
        anchors.rightMargin: inlineCard.active ? root.width - inlineCard.x : C.Style.largeSpacing

        Rectangle {
            x: surface.x + 3
            y: surface.y + 3
            width: surface.width
            height: surface.height
            radius: Stores.Theme.areaRadius
            color: Stores.Theme.dropShadowColor
        }

        Item {
            id: surface
            objectName: "editingSurface"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: toolBar.top
            anchors.bottomMargin: C.Style.largeSpacing

            C.ClipRRect {
                anchors.fill: parent
                radius: Stores.Theme.areaRadius

                Rectangle {
                    anchors.fill: parent
                    color: "black"
                }
                LC.ZoomableCameraVideo {
                    id: video
                    objectName: "maskVideo"
                    anchors.fill: parent
                    camera: root.lumivexCamera
                    interactive: root.pageMode === Tesmir.MaskPageMode.Move
                    videoContent: Item {
                        readonly property alias paintArea: paintArea

                        TC.MaskImage {
                            objectName: "mask"
                            anchors.fill: parent
                            visible: source.toString() !== ""
                            source: root.lumivexCamera && root.lumivexCamera.maskValid
                                ? `image://CameraFrameMask/${root.lumivexDeviceUid}/${root.lumivexCameraUid}`
                                  + `?id=${root.randomMaskCounter}`
                                : ""
                            color: C.Style.red
                            threshold: 0.5
                            spread: 0.2
                            opacity: 0.5
                        }
                        PaintArea {
                            id: paintArea
                            objectName: "paintArea"
                            anchors.fill: parent
                            camera: root.lumivexCamera
                            pageMode: root.pageMode
                            brushSize: root.brushSize
                            onDrawLineMask: {
                                if (root.lumivexCamera)
                                    root.drawLineMask(root.lumivexCamera.path, fromX, fromY, toX, toY, brushWidth,
                                                      additive, touchId)
                            }
                            onBrushSizeMoved: root.brushSizeMoved(brushSize)

                            BrushOutline {
                                x: paintArea.mouseX - width / 2
                                y: paintArea.mouseY - height / 2
                                visible: paintArea.pointerInside && !toolBar.sliderPressed
                                brushSize: root.brushSize
                            }
                        }
                    }
                }
            }

            Rectangle {
                anchors.fill: parent
                radius: Stores.Theme.areaRadius
                color: "transparent"
                border.width: 1
                border.color: Stores.Theme.areaViewOutlineColor
            }

            BrushOutline {
                anchors.centerIn: parent
                visible: toolBar.sliderPressed
                brushSize: root.brushSize
            }
        }

        ToolBar {
            id: toolBar
            objectName: "maskToolBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            pageMode: root.pageMode
            brushSize: root.brushSize
            onPageModeClicked: root.pageModeClicked(pageMode)
            onBrushSizeMoved: root.brushSizeMoved(brushSize)
        }
    }

    // Beside the picture: the drawer only drives the card's place, and leaves the keys (Z, Escape)
    // to the page.
    C.Drawer {
        id: inlineDrawer
        objectName: "inlineDrawer"
        edge: Qt.RightEdge
        modal: false
        dim: false
        focus: false
        interactive: root.inlineDrawerEnabled && position < 1
        closePolicy: T.Popup.NoAutoClose
        y: root.header ? root.header.height : 0
        width: root.preferredDrawerWidth
        height: root.height - y
        background: Item {}
    }

    Loader {
        id: inlineCard
        objectName: "inlineCameraCard"
        x: root.width - inlineDrawer.width * inlineDrawer.position
        width: root.preferredDrawerWidth + C.Style.smallSpacing
        height: parent.height
        active: x < root.width
        asynchronous: inlineDrawer.position >= 1
        sourceComponent: TC.Card {
            NavigationCameraListView {
                anchors.fill: parent
                lumivexDevices: root.lumivexDevices
                lumivexDeviceUid: root.lumivexDeviceUid
                lumivexCameraUid: root.lumivexCameraUid
                onCameraSelected: root.cameraSelected(deviceUid, cameraUid)
                onCloseRequested: root.closeNavigationDrawer()
            }
        }
    }

    // Over the picture, on a narrow page.
    C.Drawer {
        id: modalDrawer
        objectName: "modalDrawer"
        edge: Qt.RightEdge
        width: Math.min(384, root.width)
        height: root.height
        clip: true
        interactive: !root.inlineDrawerEnabled

        contentItem: Loader {
            active: modalDrawer.position > 0
            asynchronous: true
            sourceComponent: NavigationCameraListView {
                lumivexDevices: root.lumivexDevices
                lumivexDeviceUid: root.lumivexDeviceUid
                lumivexCameraUid: root.lumivexCameraUid
                onCameraSelected: {
                    root.cameraSelected(deviceUid, cameraUid)
                    root.closeNavigationDrawer()
                }
                onCloseRequested: root.closeNavigationDrawer()
            }
        }
    }
}
