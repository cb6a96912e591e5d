import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC
import Tesmir.Model 1.0 as Model
import Tesmir.Stores 1.0 as Stores

// The actions of an unfolded group: name, description, their script's category logo and a status
// bar (red: switched off; orange: their script failed or their group is off; green otherwise).
// "Create Action" asks for the creation dialog on this view's screen.
TC.NavigationListView {
    id: root

    property QtObject actionGroup: null
    property int selectedActionUid: 0
    property bool admin: false

    signal actionClicked(int uid)

    model: actionGroup ? actionGroup.actions : null
    clip: true

    delegate: TC.ItemDelegateWithCaption {
        id: row

        readonly property QtObject script: scriptRef.ref
        readonly property color statusColor: !enabled ? C.Style.colorTheme.disabledText
            : !model.enabled ? C.Colors.red
            : model.scriptErrorName !== "" || !root.actionGroup.enabled ? C.Colors.orange : C.Colors.green

        objectName: "actionRow"
        width: ListView.view.width
        leftPadding: C.Style.largeSpacing + statusBar.width
        text: model.name
        caption: model.description
        maximumLineCount: 2
        icon.source: category.icon
        icon.color: "transparent"
        highlighted: model.uid === root.selectedActionUid
        onClicked: root.actionClicked(model.uid)

        Tesmir.ActionScriptReference {
            id: scriptRef
            list: Stores.Show.actionScripts
            uid: model.scriptUid
        }
        Model.ActionCategoryImageReference {
            id: category
            category: row.script ? row.script.category : ""
        }
        Rectangle {
            id: statusBar
            objectName: "statusBar"
            x: row.leftInset + C.Style.smallSpacing
            anchors.verticalCenter: parent.verticalCenter
            width: 4
            height: parent.height - 2 * C.Style.largeSpacing
            radius: 2
            color: row.statusColor
        }
    }

    footer: Item {
        width: ListView.view.width
        height: createButton.visible ? createButton.implicitHeight : 0

        C.FlatButton {
            id: createButton
            objectName: "createActionButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.admin && !!root.actionGroup
            text: qsTr("Create Action")
            icon.source: C.Icons.plusCircle
            onClicked: Actions.Creator.showDialogCreateAction(Tesmir.View.screenUid, root.actionGroup.actions.path)
        }
    }
}
