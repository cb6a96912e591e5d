import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Actions 1.0 as Actions
import Tesmir.PropertyField 1.0 as PF
import Tesmir.Stores 1.0 as Stores

// Every UWB setting of the show, then the tags and anchors the server reports. Each field edits
// the show property it is named after through its action.
Column {
    id: root

    readonly property QtObject show: Stores.Show.show
    readonly property QtObject uwb: Stores.Show.uwb

    function vectorText(v) {
        return [v.x, v.y, v.z].map(value => value.toFixed(2)).join(", ")
    }
    function connectionWord(connected) {
        return connected ? "connected" : "disconnected"
    }

    component Line: C.Label {
        leftPadding: C.Style.largeSpacing
        width: parent ? parent.width : 0
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }

    ExpandableCategory {
        objectName: "serverCategory"
        width: parent.width
        title: qsTr("Server")
        onClicked: expanded = !expanded

        delegate: Column {
            C.FlatButton {
                objectName: "importConfigButton"
                text: "import Config"
                onClicked: Actions.Creator.showDialogImportElikoConfig()
            }
            C.FlatButton {
                objectName: "clearButton"
                text: "Clear Tags & Anchors"
                onClicked: Actions.Creator.clearElikoTagsAndAnchors()
            }
            ShowSwitch { key: "enableEliko"; labelText: "Enable Ondrix" }
            ShowSwitch { key: "enableElikoNmeaLog"; labelText: "Enable Ondrix Nmea Logs" }
            ShowSwitch { key: "elikoDebugReport"; labelText: "Enable Debug Report" }
            ShowSwitch { key: "useMainElikoServer"; labelText: "Use Ondrix Main Server" }
            ShowText { key: "serverMainElikoAddress"; labelText: "Ondrix Server Main Address" }
            ShowText { key: "serverSpareElikoAddress"; labelText: "Ondrix Spare Main Address" }
            ShowSwitch { key: "elikoEnableUpdateRate"; labelText: qsTr("Enable Update Rate") }
            ShowNumber {
                key: "elikoUpdateRate"
                labelText: qsTr("Update Rate")
                unit: "Hz"
                from: 1
                to: 15
                integer: false
                enabled: !!root.show && root.show.elikoEnableUpdateRate
            }
            ShowText { key: "usedKitName"; labelText: "Ondrix Kit Name" }
            ShowNumber {
                key: "delayBeforeUsingPlaybackTag"
                labelText: qsTr("Delay Before Using Playback")
                unit: "sec"
                from: 0
                to: 100
            }
            ShowSwitch { key: "elikoEnableLegacyFilter"; labelText: "Enable Legacy Filter" }
            ShowNumber {
                key: "elikoInputAlgorithm"
                labelText: qsTr("Input Algorithm")
                from: 1
                to: 7
                enabled: !!root.show && root.show.elikoEnableLegacyFilter
            }
            ShowNumber {
                key: "elikoFilterDistanceLength"
                labelText: qsTr("Filter Distance Length")
                from: 1
                to: 10
                enabled: !!root.show && root.show.elikoEnableLegacyFilter
            }
            ShowNumber {
                key: "elikoFilterFirstCoordinate"
                labelText: qsTr("Filter First Coordinate Length")
                from: 1
                to: 10
                enabled: !!root.show && root.show.elikoEnableLegacyFilter
            }
            ShowNumber {
                key: "elikoFilterSecondCoordinate"
                labelText: qsTr("Filter Second Coordinate Length")
                from: 1
                to: 10
                enabled: !!root.show && root.show.elikoEnableLegacyFilter
            }
            PF.Vector3DPropertyField {
                objectName: "elikoXYZOffset"
                width: parent.width
                labelText: "XYZ Offset"
                unit: "m"
                value: root.show ? root.show.elikoXYZOffset : Qt.vector3d(0, 0, 0)
                onValueAccepted: Actions.Creator.setShowElikoXYZOffset(root.show.path, value)
            }
            ShowNumber {
                key: "elikoPositionStdTooNoisy"
                labelText: qsTr("Position Standard Deviation Too Noisy")
                from: 0
                to: 1
                stepSize: 0.01
                integer: false
                decimalCount: 1
            }
            ShowSwitch { key: "playAnnotationAsTag"; labelText: qsTr("Play Annotation as tag") }
            ShowSwitch { key: "elikoEnableAnchorLed"; labelText: qsTr("Enable Anchors LED") }
            C.FlatButton {
                objectName: "playbackFileButton"
                text: "select playback file"
                onClicked: Actions.Creator.showDialogOpenElikoPlaybackFile()
            }
            Item {
                width: parent.width
                height: reload.implicitHeight

                Line {
                    objectName: "playbackFile"
                    anchors.left: parent.left
                    anchors.right: reload.left
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideLeft
                    text: "Playback file : " + (root.show ? root.show.playbackElikoFile : "")
                }
                C.FlatButton {
                    id: reload
                    objectName: "reloadButton"
                    anchors.right: parent.right
                    text: "Reload file"
                    onClicked: Actions.Creator.reloadElikoPlaybackFile()
                }
            }
            C.FlatButton {
                objectName: "deleteTagsButton"
                text: "Delete Tags"
                onClicked: Actions.Creator.removeElikoTags()
            }
            C.FlatButton {
                objectName: "deleteAnchorsButton"
                text: "Delete Anchors"
                onClicked: Actions.Creator.removeElikoAnchors()
            }
        }
    }

    ExpandableCategory {
        objectName: "tagsCategory"
        width: parent.width
        title: qsTr("Tags")
        onClicked: expanded = !expanded

        delegate: Column {
            Repeater {
                model: root.uwb ? root.uwb.tags : null

                Column {
                    required property QtObject qtObject

                    objectName: "tag" + qtObject.serial
                    width: parent.width
                    bottomPadding: C.Style.smallSpacing

                    Line {
                        objectName: "tagLine"
                        color: qtObject.connected ? C.Style.colorTheme.primaryText : C.Colors.red
                        text: qtObject.name + " (" + qtObject.serial + ") " + root.vectorText(qtObject.position)
                              + " " + root.vectorText(qtObject.standardDeviation) + " " + qtObject.kitName + " "
                              + qtObject.information + " (" + root.connectionWord(qtObject.connected) + ")"
                    }
                    Line {
                        objectName: "tagTimecodeLine"
                        color: qtObject.connectedTimecode ? C.Style.colorTheme.primaryText : C.Colors.red
                        text: "Timecode: " + root.vectorText(qtObject.positionTimecode) + " "
                              + root.vectorText(qtObject.standardDeviationTimecode)
                              + " (" + root.connectionWord(qtObject.connectedTimecode) + ")"
                    }
                    Line {
                        text: "trackUid: " + qtObject.trackUid
                    }
                }
            }
        }
    }

    ExpandableCategory {
        objectName: "anchorsCategory"
        width: parent.width
        title: qsTr("Anchors")
        onClicked: expanded = !expanded

        delegate: Column {
            Repeater {
                model: root.uwb ? root.uwb.anchors : null

                Line {
                    required property QtObject qtObject

                    objectName: "anchor" + qtObject.name
                    color: qtObject.connected ? C.Style.colorTheme.primaryText : C.Colors.red
                    text: qtObject.name + " (" + root.connectionWord(qtObject.connected) + ") "
                          + root.vectorText(qtObject.position)
                }
            }
        }
    }
}
