import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC
import Tesmir.PropertyField 1.0 as PF
import Tesmir.Stores 1.0 as Stores

// The show's own settings: what the show is called, what the session recorder keeps, how the
// camera videos are drawn and, for developers, where the assistant answers. Above them the
// warnings of a show that does not drive its outputs as it would on stage.
Column {
    id: root

    property QtObject showExplorerView: null
    readonly property QtObject show: Stores.Show.show

    component Warning: TC.StatusBanner {
        width: parent ? parent.width : 0
        level: Tesmir.MessageLevel.Warning
    }

    Warning {
        objectName: "outputDisabledWarning"
        visible: !!root.show && !root.show.enabled
        text: "⚠️ Tesmir output is disabled"
    }
    Warning {
        objectName: "osselSimulatedWarning"
        visible: !!root.show && root.show.enableOsselSimulator
        text: "⚠️ Ossels are simulated"
    }
    Warning {
        objectName: "vornSimulatedWarning"
        visible: !!root.show && root.show.enableVornSimulator
        text: "⚠️ Vorn is simulated"
    }

    ExplorerSection {
        showExplorerView: root.showExplorerView
        flag: "showDescriptionExpanded"
        title: qsTr("Description")

        delegate: Column {
            ShowText { key: "name"; labelText: qsTr("Name") }
        }
    }

    ExplorerSection {
        showExplorerView: root.showExplorerView
        flag: "showRecorderExpanded"
        title: qsTr("Recorder")

        delegate: Column {
            ShowSwitch { key: "sessionRecordEnabled"; labelText: qsTr("Enable Recorder") }
            ShowSwitch { key: "lumivexRecordAllJpeg"; labelText: qsTr("Record All JPEG") }
            ShowNumber {
                key: "lumivexRecordAllJpegCompression"
                labelText: qsTr("JPEG quality")
                unit: "%"
                from: 1
                to: 100
            }
        }
    }

    ExplorerSection {
        showExplorerView: root.showExplorerView
        flag: "showVideoExpanded"
        title: qsTr("Video")

        delegate: Column {
            ShowSwitch { key: "showTrackWithColors"; labelText: qsTr("Show Tracks with colors") }
            ShowSwitch { key: "lumivexDisplayUndistort"; labelText: qsTr("Undistort Video") }
            ShowNumber {
                key: "lumivexDisplayUndistortAlpha"
                labelText: qsTr("Undistort Alpha")
                from: 0
                to: 1
                stepSize: 0.01
                integer: false
                enabled: !!root.show && root.show.lumivexDisplayUndistort
            }
            ShowNumber {
                key: "lumivexDistortVisibleAmount"
                labelText: qsTr("Distort Visible Amount")
                from: 0
                to: 2
                stepSize: 0.01
                integer: false
                enabled: !!root.show && !root.show.lumivexDisplayUndistort
            }
            ShowSwitch { key: "lumivexShowMask"; labelText: qsTr("Show Mask") }
            ShowNumber {
                key: "lumivexShowMaskAlpha"
                labelText: qsTr("Mask Alpha")
                from: 0.1
                to: 1
                stepSize: 0.01
                integer: false
            }
            PF.ColorPropertyField {
                objectName: "lumivexShowMaskColor"
                width: parent.width
                labelText: qsTr("Mask Color")
                value: root.show ? root.show.lumivexShowMaskColor : "transparent"
                onValueAccepted: Actions.Creator.setShowLumivexShowMaskColor(root.show.path, value)
            }
            ShowSwitch { key: "lumivexShow2dDetections"; labelText: qsTr("Show 2D Detections") }
            ShowSwitch { key: "lumivexShow2dTracks"; labelText: qsTr("Show 2D Tracks") }
            ShowSwitch { key: "lumivexShow3dDetections"; labelText: qsTr("Show 3D Detections") }
            ShowSwitch { key: "lumivexShow3dDetectionsCombined"; labelText: qsTr("Show 3D Detections Combined") }
            ShowSwitch { key: "lumivexShowUwbTags"; labelText: qsTr("Show Uwb Tags") }
            ShowSwitch { key: "lumivexShowPose2dDetections"; labelText: qsTr("Show Pose 2D Detections") }
            ShowSwitch { key: "lumivexShowPose2dTracks"; labelText: qsTr("Show Pose 2D Tracks") }
        }
    }

    ExplorerSection {
        showExplorerView: root.showExplorerView
        flag: "showWayfellExpanded"
        title: qsTr("Wayfell")
        visible: Stores.Application.devMode

        delegate: Column {
            ShowText { key: "wayfellUrl"; labelText: qsTr("Server URL") }
        }
    }
}
