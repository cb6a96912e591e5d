import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Stores 1.0 as Stores

// The patch of one target: the manual button, then one button per tracker of the show. A button
// sets both the target's mode and its tracker, one undo step.
Grid {
    id: root

    property Tesmir.Target target: null
    readonly property QtObject tracker: trackerReference.ref

    columns: Math.max(1, Math.floor(width / 64))
    spacing: 0

    // Manual, moved first to where its tracker was seen last, if it ever was.
    function goManual() {
        const seen = root.tracker && root.tracker.trackerReceivedOnce ? root.tracker.position : null
        if (seen)
            Actions.Creator.setTargetPositionDeprecated(target.uid, seen.x, seen.y, seen.z, false)
        Actions.Creator.patchTarget(target.uid, true, 0)
        if (seen)
            Actions.Creator.setTargetPositionDeprecated(target.uid, seen.x, seen.y, seen.z, false)
        Actions.Creator.setLastManualTargetUid(target.uid)
    }

    function goManualAtOrigin() {
        Actions.Creator.setTargetPositionDeprecated(target.uid, 0, 0, 0, false)
        Actions.Creator.patchTarget(target.uid, true, 0)
    }

    Tesmir.TrackerReference {
        id: trackerReference
        list: Stores.Show.trackers
        uid: root.target ? root.target.trackerUid : 0
    }

    MatrixButton {
        objectName: "manualButton"
        icon.source: C.Icons.handPointingUp
        icon.color: root.target ? root.target.color : "transparent"
        highlighted: !!root.target && root.target.manual
        onClicked: root.goManual()
        onDoubleClicked: root.goManualAtOrigin()
    }

    Repeater {
        model: Stores.Show.trackers

        MatrixButton {
            id: trackerButton

            readonly property Tesmir.Tracker tracker: qtObject
            readonly property bool valid: tracker.validity >= 0.5

            objectName: "trackerButton" + tracker.uid
            highlighted: !!root.target && root.target.trackerUid === tracker.uid
            icon.source: C.Icons.targetAccount
            icon.color: !valid ? C.Style.colorTheme.disabledText
                      : Stores.Show.show.showTrackWithColors ? tracker.color
                      : highlighted ? root.target.color : C.Style.colorTheme.primaryText
            onClicked: Actions.Creator.patchTarget(root.target.uid, false, tracker.uid)

            Rectangle {
                objectName: "badge"
                x: trackerButton.width / 2 + 4
                y: trackerButton.height / 2 + 4
                width: 20
                height: 20
                radius: 12
                color: !trackerButton.enabled ? C.Style.colorTheme.disabledText
                     : trackerButton.highlighted ? "white" : Stores.Theme.areaCardColor

                C.Label {
                    objectName: "badgeLabel"
                    anchors.centerIn: parent
                    text: Tesmir.Utils.trackerLabel(trackerButton.tracker.uid)
                    font: C.Style.textTheme.monoTitle
                    color: !trackerButton.enabled ? C.Style.colorTheme.disabledText
                         : trackerButton.highlighted ? Stores.Theme.areaCardColor
                         : !trackerButton.valid ? C.Style.colorTheme.disabledText
                         : C.Style.colorTheme.primaryText
                }
            }
        }
    }

    // A 64-pixel cell with its icon, framed in the accent colour while it holds.
    component MatrixButton: T.Button {
        id: button

        implicitWidth: 64
        implicitHeight: 64
        padding: 12
        icon.width: 40
        icon.height: 40

        contentItem: C.Icon {
            icon: button.icon.source
            color: button.icon.color
        }
        background: Rectangle {
            radius: 4
            color: button.hovered || button.pressed ? C.Style.colorTheme.background8 : "transparent"
            border.width: button.highlighted ? 2 : 0
            border.color: C.Style.colorTheme.accent
        }
    }
}
