import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Lumivex 1.0 as Lumivex
import Tesmir 1.0 as Tesmir
import Tesmir.Views.Lumivex.Controls 1.0 as LC

// Every camera of the show under its device's name, each a button with its live picture; the
// edited camera's button is highlighted. Names come from the show: plain text.
ListView {
    id: root

    property QtObject lumivexDevices: null
    property int lumivexDeviceUid: -1
    property int lumivexCameraUid: -1

    signal closeRequested()
    signal cameraSelected(int deviceUid, int cameraUid)

    model: NavigationCameraModel {
        id: cameras

        // Counts the sorts: rows move without the count changing.
        property int layouts: 0

        lumivexDevices: root.lumivexDevices
        onLayoutChanged: ++layouts
    }
    currentIndex: current.currentIndex >= 0 && cameras.count >= 0 && cameras.layouts >= 0
        ? cameras.mapFromSource(current.currentIndex) : -1
    interactive: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    T.ScrollIndicator.vertical: C.ScrollIndicator {}

    Tesmir.FlatLumivexCameraModelCurrentIndex {
        id: current
        model: cameras.flatDevices
        deviceUid: root.lumivexDeviceUid
        cameraUid: root.lumivexCameraUid
    }

    header: Item {
        width: ListView.view ? ListView.view.width : 0
        height: 56

        C.LabelHeadline6 {
            anchors.left: parent.left
            anchors.leftMargin: C.Style.smallSpacing + 4
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Select camera")
        }
        C.FlatButton {
            objectName: "closeCameraList"
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            icon.source: C.Icons.close
            onClicked: root.closeRequested()
        }
    }

    section.property: "deviceName"
    section.delegate: C.LabelSubtitle2 {
        width: ListView.view ? ListView.view.width : 0
        leftPadding: C.Style.smallSpacing + 4
        rightPadding: C.Style.smallSpacing + 4
        text: section
        textFormat: Text.PlainText
        elide: Text.ElideRight
    }

    delegate: LC.CameraVideoButton {
        id: button

        readonly property int deviceUid: model.deviceUid
        readonly property int cameraUid: model.cameraUid

        objectName: `camera${deviceUid}_${cameraUid}`
        width: ListView.view.width
        height: 64 + 2 * C.Style.smallSpacing
        leftInset: C.Style.smallSpacing + 4
        rightInset: C.Style.smallSpacing + 4
        topInset: C.Style.smallSpacing
        bottomInset: C.Style.smallSpacing
        leftPadding: leftInset
        rightPadding: rightInset
        topPadding: topInset
        bottomPadding: bottomInset
        highlighted: ListView.isCurrentItem
        camera: cameraRef.ref
        onClicked: root.cameraSelected(deviceUid, cameraUid)

        Lumivex.DeviceReference {
            id: deviceRef
            list: root.lumivexDevices
            uid: button.deviceUid
        }
        Lumivex.CameraReference {
            id: cameraRef
            list: deviceRef.ref ? deviceRef.ref.cameras : null
            uid: button.cameraUid
        }

        C.LabelSubtitle1 {
            objectName: "cameraName"
            x: button.leftPadding + C.Style.largeSpacing
            width: button.width - x - button.rightPadding - C.Style.largeSpacing
            anchors.verticalCenter: parent.verticalCenter
            text: model.cameraName
            textFormat: Text.PlainText
            elide: Text.ElideRight
        }
    }
}
