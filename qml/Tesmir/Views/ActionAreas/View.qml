import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Tesmir.Actions 1.0 as Actions
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.ActionAreas.Model 1.0 as Model
import Tesmir.Views.Areas 1.0 as Areas

// The area view "Area": the action areas and the editor of the one the area shows, which is the
// page's selection unless the area's view state keeps its own.
Areas.View {
    id: view

    readonly property QtObject actionArea: reference.ref
    readonly property bool admin: !!Stores.Show.show && Stores.Show.show.admin

    header: Item {
        C.LabelHeadline6 {
            anchors.left: parent.left
            anchors.right: deleteButton.left
            anchors.leftMargin: C.Style.smallSpacing
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            text: qsTr("Area")
        }
        C.ToolButton {
            id: deleteButton
            objectName: "deleteAreaButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            icon.source: C.Icons.trashCanOutline
            enabled: !!view.actionArea && view.admin
            T.ToolTip.visible: hovered
            T.ToolTip.text: qsTr("Delete Area")
            onClicked: Actions.Creator.actionAreaListErase(Stores.Show.actionAreas.path, view.actionArea.uid)
        }
    }

    Model.ActionAreaReference {
        id: reference
        actionAreaView: view.area ? view.area.actionAreaView : null
    }

    ActionAreaView {
        objectName: "actionAreaView"
        anchors.fill: parent
        actionArea: view.actionArea
        reference: reference
        onActionAreaClicked: reference.setActionArea(actionArea)
    }
}
