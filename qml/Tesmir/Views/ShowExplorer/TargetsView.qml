import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.PropertyField 1.0 as PF
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Targets 1.0 as Targets

// The targets page of the show explorer: the show's targets, then the one picked. A target
// created here is the one picked; deleting one is for admin mode.
ObjectListView {
    id: view

    readonly property bool admin: !!Stores.Show.show && Stores.Show.show.admin

    // A target as the target patcher makes one, and picked: one undo step.
    function createTarget() {
        Actions.Creator.createTarget(showExplorerView ? "setShowExplorerViewTargetUid" : "",
            showExplorerView ? showExplorerView.path : null)
    }
    function pick(uid) {
        if (showExplorerView)
            Actions.Creator.setShowExplorerViewTargetUid(showExplorerView.path, uid)
    }

    headerText: qsTr("Targets")
    selectedUid: showExplorerView ? showExplorerView.targetUid : 0
    selected: reference.ref
    descriptionFlag: "targetDescriptionExpanded"
    transformFlag: "targetTransformExpanded"
    emptyText: qsTr("No target picked")

    Tesmir.TargetReference {
        id: reference
        list: Stores.Show.targets
        uid: view.selectedUid
    }

    list: Targets.TargetListView {
        objectName: "targetList"
        // Bound once the list has its rows: a row set before would not stay current.
        Component.onCompleted: currentIndex = Qt.binding(() => reference.modelId)
        onTargetClicked: view.pick(target.uid)
    }

    footer: Row {
        C.FlatButton {
            objectName: "createTargetButton"
            icon.source: C.Icons.plusCircleOutline
            text: qsTr("Create")
            onClicked: view.createTarget()
        }
        C.ToolButton {
            objectName: "deleteTargetButton"
            icon.source: C.Icons.trashCanOutline
            enabled: !!view.selected && view.admin
            T.ToolTip.visible: hovered
            T.ToolTip.text: qsTr("Delete Target")
            onClicked: Actions.Creator.targetListErase(Stores.Show.targets.path, view.selected.uid)
        }
    }

    descriptionFields: Column {
        readonly property QtObject target: view.selected

        PF.NamePropertyField {
            objectName: "targetName"
            width: parent.width
            value: target ? target.name : ""
            refusalOf: name => target ? Stores.Show.targetNameRefusal(name, target.uid) : ""
            onValueAccepted: {
                if (target)
                    Actions.Creator.setTargetName(target.path, value)
            }
        }
        PF.ColorPropertyField {
            objectName: "targetColor"
            width: parent.width
            labelText: qsTr("Color")
            value: target ? target.color : "transparent"
            onValueAccepted: Actions.Creator.setTargetColor(target.path, value)
        }
        Row {
            leftPadding: C.Style.largeSpacing
            spacing: C.Style.largeSpacing

            Targets.TargetAvatar {
                width: 48
                height: 48
                target: view.selected
            }
            C.FlatButton {
                objectName: "targetAvatar"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Change Avatar")
                onClicked: Actions.Creator.editTargetAvatar(target.path)
            }
        }
    }

    transformFields: Column {
        readonly property QtObject target: view.selected

        ValueLine {
            objectName: "targetPosition"
            labelText: qsTr("Position")
            valueText: target ? vector(target.position) : ""
        }
        PF.SwitchPropertyField {
            objectName: "targetManual"
            width: parent.width
            labelText: qsTr("Manual")
            value: !!target && target.manual
            onValueAccepted: Actions.Creator.setTargetManual(target.path, value)
        }
        // Shown only: the engine moves this value at every tick while it smooths towards the goal,
        // so an axis typed here would take the other two in flight. A target is placed whole, from
        // the camera views, OSC or a script.
        PF.Vector3DPropertyField {
            objectName: "targetManualPosition"
            width: parent.width
            labelText: qsTr("Manual Position")
            unit: "m"
            enabled: false
            value: target ? target.manualPosition : Qt.vector3d(0, 0, 0)
        }
        PF.NumberPropertyField {
            objectName: "targetManualZ"
            width: parent.width
            labelText: qsTr("Manual Z")
            unit: "m"
            from: target ? target.manualZFrom : -3
            to: target ? target.manualZTo : 3
            stepSize: 0.01
            value: target ? target.manualZ : 0
            onValueAccepted: Actions.Creator.setTargetManualZ(target.path, value)
            onMergeableValueAccepted: Actions.Creator.setTargetManualZMergeable(target.path, value)
        }
    }
}
