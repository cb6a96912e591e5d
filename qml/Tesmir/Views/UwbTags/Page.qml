import QtQuick 2.15
import QtQuick.Layouts 1.15
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC

// The UWB dashboard: the two beacon kits with their tags, then the output switch, the RTLS server
// in use and the timecode input. Everything comes in through properties and goes out through
// the signals; PageView binds them to the show.
C.Pane {
    id: root

    property bool outputEnabled: false
    property bool elikoServerMain: false
    property string elikoServerMainIp
    property string elikoServerSpareIp
    property int elikoServerMainAnchorsCount: 0
    property int elikoServerMainTotalAnchorsCount: 0
    property int elikoServerSpareAnchorsCount: 0
    property int elikoServerSpareTotalAnchorsCount: 0
    // Why the UWB input reaches no server, shown on the switch of the one in use.
    property string elikoServerError
    property bool timecodeInputEnabled: false
    property bool timecodeListenEnabled: false
    property string timecodeInputString: "00.00.00.00"
    property string timecodeListenString: "00.00.00.00"
    // Why the timecode input does not run.
    property string timecodeInputError
    property var kitAModel: 20
    property var kitBModel: 13
    property string usedKitName: "A"

    signal outputEnabledAccepted(bool value)
    signal elikoServerMainAccepted(bool value)
    signal timecodeInputEnabledAccepted(bool value)
    signal timecodeListenEnabledAccepted(bool value)
    signal kitNameAccepted(string value)

    function elikoDataReceived() {
        (elikoServerMain ? mainServer : spareServer).blink()
    }

    implicitWidth: 640
    implicitHeight: 640
    padding: C.Style.smallSpacing

    // A timecode switch, and the timecode with an arrow that flickers at each change.
    component TimecodeLine: Column {
        id: line

        property alias labelText: lineSwitch.labelText
        property alias value: lineSwitch.value
        property string timecode
        property alias error: failure.text

        signal valueAccepted(bool value)

        onTimecodeChanged: arrow.blink()

        SwitchPropertyFieldWithBlinkingIcon {
            id: lineSwitch
            objectName: "timecodeSwitch"
            width: parent.width
            blinkingIcon.visible: false
            onValueAccepted: line.valueAccepted(value)
        }
        Row {
            leftPadding: C.Style.smallSpacing
            spacing: C.Style.smallSpacing

            C.Label {
                objectName: "timecodeText"
                anchors.verticalCenter: parent.verticalCenter
                font: C.Style.textTheme.monoHeading || C.Style.textTheme.headline4
                text: line.timecode
            }
            TC.BlinkingColorIcon {
                id: arrow
                anchors.verticalCenter: parent.verticalCenter
                icon.icon: C.Icons.arrowTopRight
                iconColor: C.Colors.white
            }
        }
        TC.FailureLine {
            id: failure
            objectName: "timecodeFailure"
            x: C.Style.smallSpacing
            width: parent.width - x
        }
    }

    // The two kits share equally what the settings leave.
    RowLayout {
        anchors.fill: parent
        spacing: C.Style.smallSpacing

        TagKitLayout {
            objectName: "kitA"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            title: "Ondrix Kit A"
            used: root.usedKitName === "A"
            model: root.kitAModel
            onUsedAccepted: used => root.kitNameAccepted(used ? "A" : "B")
        }
        TagKitLayout {
            objectName: "kitB"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            title: "Ondrix Kit B"
            used: root.usedKitName === "B"
            model: root.kitBModel
            onUsedAccepted: used => root.kitNameAccepted(used ? "B" : "A")
        }

        ColumnLayout {
            Layout.minimumWidth: 256
            Layout.preferredWidth: 320
            Layout.maximumWidth: 320
            Layout.alignment: Qt.AlignTop
            spacing: C.Style.smallSpacing

            SwitchPropertyFieldWithBlinkingIcon {
                id: output
                objectName: "outputEnabled"
                Layout.fillWidth: true
                labelText: "Output Enabled"
                value: root.outputEnabled
                blinkingIconSize: 24
                blinkingColor: C.Colors.green
                // Lit while the output is on; a pulse of its own would redraw the idle window.
                blinkingIcon.lit: root.outputEnabled
                onValueAccepted: root.outputEnabledAccepted(value)
            }
            ElikoServerSwitch {
                id: mainServer
                objectName: "mainServer"
                Layout.fillWidth: true
                labelText: "Ondrix Server Main"
                value: root.elikoServerMain
                ip: root.elikoServerMainIp
                anchorsCount: root.elikoServerMainAnchorsCount
                totalAnchorsCount: root.elikoServerMainTotalAnchorsCount
                error: root.elikoServerMain ? root.elikoServerError : ""
                onValueAccepted: root.elikoServerMainAccepted(value)
            }
            ElikoServerSwitch {
                id: spareServer
                objectName: "spareServer"
                Layout.fillWidth: true
                labelText: "Ondrix Server Spare"
                value: !root.elikoServerMain
                ip: root.elikoServerSpareIp
                anchorsCount: root.elikoServerSpareAnchorsCount
                totalAnchorsCount: root.elikoServerSpareTotalAnchorsCount
                error: root.elikoServerMain ? "" : root.elikoServerError
                onValueAccepted: root.elikoServerMainAccepted(!value)
            }

            TC.Card {
                Layout.fillWidth: true
                padding: C.Style.smallSpacing

                Column {
                    width: parent.width
                    spacing: C.Style.smallSpacing

                    TimecodeLine {
                        objectName: "timecodeInput"
                        width: parent.width
                        labelText: "Timecode Input"
                        value: root.timecodeInputEnabled
                        timecode: root.timecodeInputString
                        error: root.timecodeInputError
                        onValueAccepted: root.timecodeInputEnabledAccepted(value)
                    }
                    TimecodeLine {
                        objectName: "timecodeListen"
                        width: parent.width
                        labelText: "Timecode Listen"
                        value: root.timecodeListenEnabled
                        timecode: root.timecodeListenString
                        onValueAccepted: root.timecodeListenEnabledAccepted(value)
                    }
                }
            }
        }
    }
}
