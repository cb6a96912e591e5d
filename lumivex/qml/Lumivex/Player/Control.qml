import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Lumivex 1.0 as Lumivex
import Lumivex.Icons 1.0 as Icons
import Lumivex.Recorder 1.0 as Recorder

// A whole panel for a camera-library player: the record to play, its position, time and
// buttons, and a menu with the playback speed and an export of the record's camera images to PNG.
// With keys on, Left goes two steps back and Right reads the next entry.
T.Control {
    id: control

    property QtObject player: null
    // The played device, whose cameras the export offers; without one the export takes every camera.
    property QtObject device: null
    property bool enabledKeys: true
    property alias displaySource: sourceButton.visible
    property alias displayTime: time.visible
    readonly property alias recorder: recorder

    function fileName(path) {
        return path.substring(Math.max(path.lastIndexOf("/"), path.lastIndexOf("\\")) + 1)
    }

    function chooseRecord() {
        C.DialogManager.showOpenFileDialog({
            context: control,
            title: qsTr("Choose a record file"),
            nameFilters: [qsTr("Record files (*.lumivex *.json)"), qsTr("Lumivex files (*.lumivex)"),
                qsTr("BrelCam files (*.json)")],
            onAccepted: function(path) {
                console.log("You chose: " + path)
                control.player.source = path
                control.player.open()
            }
        })
    }

    function startExport(settings) {
        const source = player.source
        const folder = source.substring(0, source.lastIndexOf("/"))
        console.log("Export " + source + " to " + folder)
        console.log("camera to export : " + settings.cameraIds)
        // A name the recorder would refuse is refused here, with its reason.
        const refusal = Recorder.FileNameFormat.refusal(recorder.fileNameFormat)
        if (refusal !== "") {
            C.SnackbarManager.show(refusal)
            return
        }
        if (recorder.extractSnapshots(folder, source, settings.period, settings.from, settings.to, settings.cameraIds,
                settings.dynamicAgc, settings.force8Bits))
            C.DialogManager.openFromComponent(progressComponent)
        else
            C.SnackbarManager.show(qsTr("Fail to export to ") + folder)
    }

    leftPadding: C.Style.card.horizontalPadding
    rightPadding: C.Style.card.horizontalPadding
    topPadding: C.Style.card.verticalPadding
    bottomPadding: C.Style.card.verticalPadding
    // As wide as its buttons, which the slider takes the width of.
    implicitWidth: buttons.implicitWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    Keys.enabled: enabledKeys
    Keys.onLeftPressed: {
        if (!player)
            return
        slider.decrease()
        slider.decrease()
        slider.seekMoved()
    }
    Keys.onRightPressed: if (player) player.readNextFrame()

    Lumivex.ImageRecorder { id: recorder }

    component SpeedItem: C.RadioMenuItem {
        id: item

        property QtObject player: null
        property real speed
        readonly property bool current: player !== null && player.speed === speed

        objectName: "speed" + speed
        checked: current
        onTriggered: {
            player.speed = speed
            checked = Qt.binding(() => item.current)
        }
    }

    contentItem: Column {
        spacing: 0

        Item {
            width: parent.width
            height: Math.max(sourceButton.height, menuButton.height)

            C.FlatButton {
                id: sourceButton
                objectName: "sourceButton"
                x: 2 * C.Style.card.horizontalPadding
                width: control.availableWidth - menuButton.width - 4 * C.Style.card.horizontalPadding
                anchors.verticalCenter: parent.verticalCenter
                enabled: control.player !== null
                icon.source: Icons.Manager.videoFile
                font: C.Style.textTheme.hint2
                text: control.player ? control.fileName(control.player.source) : ""
                onClicked: control.chooseRecord()
            }
            C.AppBarButton {
                id: menuButton
                objectName: "advancedMenuButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                enabled: control.player !== null
                icon.source: Icons.Manager.menu
                backgroundImplicitWidth: C.Style.dense ? 12 : 16
                backgroundImplicitHeight: C.Style.dense ? 12 : 16
                onClicked: menu.open()

                C.Menu {
                    id: menu
                    objectName: "advancedMenu"
                    title: qsTr("Advanced Settings")

                    C.MenuItem {
                        objectName: "exportToPng"
                        text: qsTr("Export to png")
                        icon.source: Icons.Manager.exportFile
                        onTriggered: C.DialogManager.openFromComponent(exportComponent)
                    }
                    C.Menu {
                        title: qsTr("Speed")

                        SpeedItem {
                            player: control.player
                            text: qsTr("Speed x0.5")
                            speed: 0.5
                            indicatorSource: Icons.Manager.speedSlow
                        }
                        SpeedItem {
                            player: control.player
                            text: qsTr("Speed x1.0")
                            speed: 1.0
                            indicatorSource: Icons.Manager.speedNormal
                        }
                        SpeedItem {
                            player: control.player
                            text: qsTr("Speed x2.0")
                            speed: 2.0
                            indicatorSource: Icons.Manager.speedFast
                        }
                    }
                }
            }
        }

        Slider {
            id: slider
            x: (parent.width - width) / 2
            width: buttons.width
            player: control.player
        }

        Time {
            id: time
            anchors.horizontalCenter: parent.horizontalCenter
            player: control.player
        }

        Item { width: 1; height: C.Style.card.verticalPadding }

        ButtonRow {
            id: buttons
            anchors.horizontalCenter: parent.horizontalCenter
            player: control.player
        }
    }

    Component {
        id: exportComponent
        ExportDialog {
            duration: control.player ? control.player.duration : 0
            cameras: control.device ? control.device.cameras : null
            onExportRequested: control.startExport(settings)
        }
    }

    Component {
        id: progressComponent
        ExportProgressDialog { recorder: control.recorder }
    }
}
