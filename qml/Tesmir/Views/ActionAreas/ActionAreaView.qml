import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC
import Tesmir.PropertyField 1.0 as PF
import Tesmir.Stores 1.0 as Stores

// The show's action areas beside the editor of the one shown; without one, an invitation to
// create one. Every field edits through its action, in admin mode only.
Item {
    id: root

    property Tesmir.ActionArea actionArea: null
    // The area reference whose selection() is the edit that shows an area; none picks nothing.
    property QtObject reference: null
    readonly property bool admin: !!Stores.Show.show && Stores.Show.show.admin
    readonly property alias listView: list

    signal actionAreaClicked(QtObject actionArea)

    // A new area, shown: one undo step.
    function createArea() {
        const pick = reference ? reference.selection() : { slot: "", path: null }
        Actions.Creator.createActionArea(pick.slot, pick.path)
    }

    function _rowOf(actionArea) {
        return actionArea ? Stores.Show.actionAreas.getModelId(actionArea) : -1
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        ActionAreaListView {
            id: list
            objectName: "actionAreaList"
            Layout.fillHeight: true
            Layout.minimumWidth: 78
            Layout.maximumWidth: 256
            // The list gives way first, so that the editor keeps its minimum width where it can:
            // the layout itself would keep both preferred widths and push the editor out of view.
            Layout.preferredWidth: editor.visible ? root.width - editor.Layout.minimumWidth : Layout.maximumWidth
            currentIndex: root._rowOf(root.actionArea)
            onActionAreaClicked: root.actionAreaClicked(actionArea)

            footer: C.FlatButton {
                objectName: "createAreaButton"
                width: ListView.view ? ListView.view.width : implicitWidth
                visible: !emptyState.visible
                enabled: root.admin
                icon.source: C.Icons.plusCircleOutline
                text: qsTr("Create Area")
                onClicked: root.createArea()
            }
        }

        Flickable {
            id: editor
            objectName: "editor"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // Its three axes side by side, and room left for the names of the list.
            Layout.minimumWidth: 232
            visible: !!root.actionArea
            contentHeight: fields.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollIndicator.vertical: C.ScrollIndicator {}

            Column {
                id: fields

                width: editor.width
                enabled: root.admin

                PF.SwitchPropertyField {
                    objectName: "enabledField"
                    width: parent.width
                    labelText: qsTr("Enable Area")
                    caption: value ? qsTr("Area is Active") : qsTr("Area is Inactive")
                    icon.source: C.Icons.power
                    value: !!root.actionArea && root.actionArea.enabled
                    onValueAccepted: Actions.Creator.setActionAreaEnabled(root.actionArea.path, value)
                }
                PF.SwitchPropertyField {
                    objectName: "visibleField"
                    width: parent.width
                    labelText: qsTr("Show Area")
                    caption: value ? qsTr("Area is Visible") : qsTr("Area is Invisible")
                    icon.source: value ? C.Icons.eye : C.Icons.eyeOff
                    value: !!root.actionArea && root.actionArea.visible
                    onValueAccepted: Actions.Creator.setActionAreaVisible(root.actionArea.path, value)
                }
                PF.StringPropertyField {
                    objectName: "nameField"
                    width: parent.width
                    labelText: qsTr("Name")
                    maximumLength: Stores.Station.maximumNameLength
                    value: root.actionArea ? root.actionArea.name : ""
                    onValueAccepted: Actions.Creator.setActionAreaName(root.actionArea.path, value)
                }
                PF.ComboBoxPropertyField {
                    objectName: "typeField"
                    width: parent.width
                    labelText: qsTr("Behavior")
                    model: Stores.ActionAreaTypes
                    textRole: "name"
                    valueRole: "value"
                    // indexOfValue knows the rows only once the list has them: counting them
                    // makes the binding run again then.
                    currentIndex: root.actionArea && count > 0 ? indexOfValue(root.actionArea.type) : -1
                    onActivated: Actions.Creator.setActionAreaType(root.actionArea.path, valueAt(index))
                }
                // A drag of a vector commits at its release: one undo step.
                PF.Vector3DPropertyField {
                    objectName: "positionField"
                    width: parent.width
                    labelText: qsTr("Position")
                    unit: "m"
                    stepSize: 0.01
                    dragScale: 0.01
                    value: root.actionArea ? root.actionArea.position : Qt.vector3d(0, 0, 0)
                    onValueAccepted: Actions.Creator.setActionAreaPosition(root.actionArea.path, value)
                }
                PF.Vector3DPropertyField {
                    objectName: "scaleField"
                    width: parent.width
                    labelText: qsTr("Scale")
                    from: 0
                    to: 50
                    value: root.actionArea ? root.actionArea.scale : Qt.vector3d(0, 0, 0)
                    onValueAccepted: Actions.Creator.setActionAreaScale(root.actionArea.path, value)
                }
                PF.Vector3DPropertyField {
                    objectName: "rotationField"
                    width: parent.width
                    labelText: qsTr("Rotation")
                    unit: "°"
                    from: 0
                    to: 360
                    value: root.actionArea ? root.actionArea.rotation : Qt.vector3d(0, 0, 0)
                    onValueAccepted: Actions.Creator.setActionAreaRotation(root.actionArea.path, value)
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !root.actionArea

            TC.MascotInteractiveMessage {
                id: emptyState
                objectName: "emptyState"
                anchors.centerIn: parent
                width: Math.min(parent.width, 256)
                visible: !root.actionArea
                enabled: root.admin
                text: qsTr("No Area")
                caption: qsTr("Please create at least one Area.")
                action: qsTr("Create")
                mascot: Tesmir.Mascot.start
                iconSource: C.Icons.plusCircleOutline
                onClicked: root.createArea()
            }
        }
    }
}
