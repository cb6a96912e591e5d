import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.PropertyField 1.0 as PF
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.ActionAreas 1.0 as ActionAreas

// The action-area page of the show explorer: the show's action areas, then the one picked.
// Deleting one is for admin mode.
ObjectListView {
    id: view

    readonly property bool admin: !!Stores.Show.show && Stores.Show.show.admin

    headerText: qsTr("Action Areas")
    selectedUid: showExplorerView ? showExplorerView.actionAreaUid : 0
    selected: reference.ref
    descriptionFlag: "actionAreaDescriptionExpanded"
    transformFlag: "actionAreaTransformExpanded"
    emptyText: qsTr("No action area picked")

    Tesmir.ActionAreaReference {
        id: reference
        list: Stores.Show.actionAreas
        uid: view.selectedUid
    }

    list: ActionAreas.ActionAreaListView {
        objectName: "actionAreaList"
        // Bound once the list has its rows: a row set before would not stay current.
        Component.onCompleted: currentIndex = Qt.binding(() => reference.modelId)
        onActionAreaClicked: {
            if (view.showExplorerView)
                Actions.Creator.setShowExplorerViewActionAreaUid(view.showExplorerView.path, actionArea.uid)
        }
    }

    footer: C.ToolButton {
        objectName: "deleteActionAreaButton"
        icon.source: C.Icons.trashCanOutline
        enabled: !!view.selected && view.admin
        T.ToolTip.visible: hovered
        T.ToolTip.text: qsTr("Delete Area")
        onClicked: Actions.Creator.actionAreaListErase(Stores.Show.actionAreas.path, view.selected.uid)
    }

    descriptionFields: Column {
        readonly property QtObject actionArea: view.selected

        PF.SwitchPropertyField {
            objectName: "actionAreaEnabled"
            width: parent.width
            labelText: qsTr("Enable Area")
            value: !!actionArea && actionArea.enabled
            onValueAccepted: Actions.Creator.setActionAreaEnabled(actionArea.path, value)
        }
        PF.SwitchPropertyField {
            objectName: "actionAreaVisible"
            width: parent.width
            labelText: qsTr("Show Area")
            value: !!actionArea && actionArea.visible
            onValueAccepted: Actions.Creator.setActionAreaVisible(actionArea.path, value)
        }
        PF.StringPropertyField {
            objectName: "actionAreaName"
            width: parent.width
            labelText: qsTr("Name")
            value: actionArea ? actionArea.name : ""
            onValueAccepted: Actions.Creator.setActionAreaName(actionArea.path, value)
        }
        PF.EnumPropertyToolButtonField {
            objectName: "actionAreaType"
            width: parent.width
            labelText: qsTr("Type")
            model: Stores.ActionAreaTypes
            value: actionArea ? actionArea.type : -1
            onValueAccepted: Actions.Creator.setActionAreaType(actionArea.path, value)
        }
    }

    // A drag of a vector commits at its release: one undo step.
    transformFields: Column {
        readonly property QtObject actionArea: view.selected

        PF.Vector3DPropertyField {
            objectName: "actionAreaPosition"
            width: parent.width
            labelText: qsTr("Position")
            unit: "m"
            stepSize: 0.01
            dragScale: 0.01
            value: actionArea ? actionArea.position : Qt.vector3d(0, 0, 0)
            onValueAccepted: Actions.Creator.setActionAreaPosition(actionArea.path, value)
        }
        PF.Vector3DPropertyField {
            objectName: "actionAreaRotation"
            width: parent.width
            labelText: qsTr("Rotation")
            unit: "°"
            from: 0
            to: 360
            value: actionArea ? actionArea.rotation : Qt.vector3d(0, 0, 0)
            onValueAccepted: Actions.Creator.setActionAreaRotation(actionArea.path, value)
        }
        PF.Vector3DPropertyField {
            objectName: "actionAreaScale"
            width: parent.width
            labelText: qsTr("Scale")
            unit: "m"
            from: 0
            to: 50
            value: actionArea ? actionArea.scale : Qt.vector3d(0, 0, 0)
            onValueAccepted: Actions.Creator.setActionAreaScale(actionArea.path, value)
        }
    }
}
