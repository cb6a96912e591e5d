import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC
import Tesmir.Player 1.0 as Player
import Tesmir.PropertyField 1.0 as PF
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Areas 1.0 as Areas

// The replay of a record in place of the cameras and the tracking core: the show's playback
// file, its transport and state, and the two simulators' switches, each change one undoable edit.
Areas.View {
    id: view

    readonly property QtObject player: Tesmir.Application.playerApi
    readonly property QtObject show: Tesmir.Show
    readonly property string filePath: show ? show.playbackSimulatorFilepath : ""
    // The player's last error since it last opened. A player closes as it reports an error, so
    // closing keeps the error on show.
    property string errorMessage

    readonly property var banner: filePath === ""
        ? { text: qsTr("Please select a file bellow 👇"), level: Tesmir.MessageLevel.Warning }
        : errorMessage !== "" ? { text: errorMessage, level: Tesmir.MessageLevel.Error }
        : !player.isOpen ? { text: qsTr("Simulation file is not opened"), level: Tesmir.MessageLevel.Warning }
        : !player.isPlaying ? { text: qsTr("Simulation is paused, you can resume using the play button 👆"),
            level: Tesmir.MessageLevel.Info }
        : { text: qsTr("Simulation is playing\uFE0F"), level: Tesmir.MessageLevel.Info }

    function openFile() {
        C.DialogManager.showOpenFileDialog({
            context: view,
            title: qsTr("Open Simulator Playback File"),
            nameFilters: [qsTr("Lumivex file (*.lumivex)")],
            onAccepted: function(path) {
                console.log("Import " + path)
                Actions.Creator.setShowPlaybackSimulatorFilepath(view.show.path, path)
            },
            onRejected: () => console.log("Reject open file dialog"),
        })
    }

    // As wide as the longer switch label asks, its caption elided if need be.
    readonly property real switchesWidth: {
        const field = osselSwitch
        const label = Math.max(osselLabel.advanceWidth, vornLabel.advanceWidth)
        return field.leftPadding + field.rightPadding + field.contentItem.icon.width + field.contentItem.spacing
            + Math.ceil(label)
    }
    TextMetrics { id: osselLabel; font: osselSwitch.contentItem.textFont; text: osselSwitch.text }
    TextMetrics { id: vornLabel; font: vornSwitch.contentItem.textFont; text: vornSwitch.text }

    Connections {
        target: view.player
        function onError(code, reason) {
            console.log("Error " + code + ": " + reason)
            view.errorMessage = reason
        }
        function onIsOpenChanged() {
            if (view.player.isOpen)
                view.errorMessage = ""
        }
    }

    header: C.LabelHeadline6 {
        text: "Simulator"
        leftPadding: C.Style.smallSpacing
        elide: Text.ElideRight
    }

    Flickable {
        id: flickable
        anchors.fill: parent
        contentWidth: width
        contentHeight: groups.height + C.Style.smallSpacing
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        clip: true
        T.ScrollIndicator.vertical: C.ScrollIndicator {}

        // The player, the playback file and the simulation switches, in this order: side by side
        // where the view is wide enough (a panel under the cameras is wide and low), else one
        // under another.
        Flow {
            id: groups

            // The least each group takes: the player its transport and a short message on one
            // line, the file its row, the switches their labels whole.
            readonly property var least: [260, 180, view.switchesWidth]
            readonly property real leastTotal: least[0] + least[1] + least[2]

            // Equal thirds where each holds its least, else each its least and a third of the rest.
            function widthOf(group) {
                if (width < leastTotal)
                    return width
                const third = width / 3
                return Math.floor(least.every(w => w <= third) ? third : least[group] + (width - leastTotal) / 3)
            }

            width: flickable.width

            Column {
                id: playerGroup
                width: groups.widthOf(0)

                Player.Slider {
                    x: C.Style.smallSpacing
                    width: playerGroup.width - 2 * C.Style.smallSpacing
                    player: view.player
                }
                Player.Time {
                    anchors.horizontalCenter: parent.horizontalCenter
                    player: view.player
                }
                Player.ButtonRow {
                    anchors.horizontalCenter: parent.horizontalCenter
                    player: view.player
                }
                TC.StatusBanner {
                    objectName: "statusBanner"
                    width: playerGroup.width
                    text: view.banner.text
                    level: view.banner.level
                }
            }

            Column {
                id: fileGroup
                width: groups.widthOf(1)

                C.LabelSubtitle1 {
                    text: qsTr("Playback File")
                    leftPadding: C.Style.largeSpacing
                }
                Rectangle {
                    objectName: "fileRow"
                    x: C.Style.smallSpacing
                    width: fileGroup.width - 2 * C.Style.smallSpacing
                    height: Math.max(fileLabel.implicitHeight, clearButton.implicitHeight)
                    radius: 8
                    color: Stores.Theme.backgroundColor
                    border.color: view.filePath !== "" ? Stores.Theme.areaViewOutlineColor : C.Style.red
                    border.width: view.filePath !== "" ? 1 : 2

                    C.Label {
                        id: fileLabel
                        objectName: "filePath"
                        anchors.left: parent.left
                        anchors.leftMargin: C.Style.largeSpacing
                        anchors.right: clearButton.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: view.filePath !== "" ? view.filePath : qsTr("No file selected 😢")
                        textFormat: Text.PlainText
                        font: C.Style.textTheme.monoCaption
                        elide: Text.ElideRight
                    }
                    C.FlatButton {
                        id: clearButton
                        objectName: "clearFile"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        highlighted: false
                        enabled: view.filePath !== ""
                        text: qsTr("Clear")
                        onClicked: Actions.Creator.setShowPlaybackSimulatorFilepath(view.show.path, "")
                    }
                }
                PF.TriggerPropertyField {
                    objectName: "openFile"
                    width: fileGroup.width
                    text: "Open file"
                    icon.source: C.Icons.video
                    onValueAccepted: view.openFile()
                }
            }

            Column {
                id: simulationGroup
                width: groups.widthOf(2)

                C.LabelSubtitle1 {
                    text: qsTr("Simulation")
                    leftPadding: C.Style.largeSpacing
                }
                PF.SwitchPropertyField {
                    id: osselSwitch
                    objectName: "osselSimulator"
                    width: simulationGroup.width
                    text: qsTr("Enable Ossel Simulator")
                    caption: qsTr("Playback Ossel from file, live data from Ossel will be ignored")
                    icon.source: C.Icons.camera
                    value: !!view.show && view.show.enableOsselSimulator
                    onValueAccepted: Actions.Creator.setShowEnableOsselSimulator(view.show.path, value)
                }
                PF.SwitchPropertyField {
                    id: vornSwitch
                    objectName: "vornSimulator"
                    width: simulationGroup.width
                    text: qsTr("Enable Vorn Simulator")
                    caption: qsTr("Playback Vorn from file, data from Vorn will be ignored")
                    icon.source: C.Icons.brain
                    value: !!view.show && view.show.enableVornSimulator
                    onValueAccepted: Actions.Creator.setShowEnableVornSimulator(view.show.path, value)
                }
            }
        }
    }
}
