import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores

// The show's action groups: name, action count and a status bar (red: switched off; orange: no
// action; green otherwise). The selected group unfolds into its actions; while one is unfolded
// the list holds still with that group at its top.
TC.NavigationListView {
    id: root

    property int selectedActionGroupUid: 0
    property int selectedActionUid: 0
    // The view state asks for the selected group to be unfolded.
    property bool actionGroupExpanded: false
    property bool admin: false
    // Hidden while the view shows its empty-state message in its place.
    property bool createActionGroupVisible: true
    readonly property int expandedRow: actionGroupExpanded && selectedRef.ref ? selectedRef.modelId : -1

    signal actionGroupClicked(int uid)
    signal actionClicked(int uid)
    signal expandRequested(bool expanded)
    signal createActionGroupClicked()

    model: Stores.Show.actionGroups
    clip: true
    interactive: expandedRow < 0 && contentHeight > height
    onExpandedRowChanged: Qt.callLater(_keepExpandedInView)
    onHeightChanged: Qt.callLater(_keepExpandedInView)

    Tesmir.ActionGroupReference {
        id: selectedRef
        list: root.model
        uid: root.selectedActionGroupUid
    }

    function _keepExpandedInView() {
        if (expandedRow >= 0)
            positionViewAtIndex(expandedRow, ListView.Beginning)
    }

    function _rowClicked(uid) {
        if (uid !== selectedActionGroupUid)
            actionGroupClicked(uid)
        else if (!actionGroupExpanded)
            expandRequested(true)
        else if (selectedActionUid !== 0)
            actionClicked(0)
        else
            expandRequested(false)
    }

    function _expandClicked(uid) {
        if (expandedRow >= 0) {
            expandRequested(false)
        } else {
            if (uid !== selectedActionGroupUid)
                actionGroupClicked(uid)
            expandRequested(true)
        }
    }

    delegate: Item {
        id: entry

        readonly property int uid: model.uid
        // The row's group, for its actions.
        readonly property QtObject group: root.model.get(model.uid)
        readonly property bool expanded: index === root.expandedRow
        readonly property int actionCount: group ? group.actions.count : 0

        objectName: "actionGroupEntry"
        width: ListView.view.width
        height: row.height + actions.height

        TC.ItemDelegateWithCaption {
            id: row
            objectName: "actionGroupRow"

            readonly property color statusColor: !enabled ? C.Style.colorTheme.disabledText
                : !model.enabled ? C.Colors.red
                : entry.actionCount === 0 ? C.Colors.orange : C.Colors.green

            width: parent.width
            leftPadding: C.Style.largeSpacing + statusBar.width
            rightPadding: expandButton.width + C.Style.smallSpacing
            text: model.name
            caption: entry.actionCount === 0 ? qsTr("No Action") : qsTr("%1 actions").arg(entry.actionCount)
            highlighted: entry.uid === root.selectedActionGroupUid && root.selectedActionUid === 0
            onClicked: root._rowClicked(entry.uid)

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
            TC.ActionButton {
                id: expandButton
                objectName: "expandButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                icon.source: entry.expanded ? C.Icons.chevronUp : C.Icons.chevronDown
                onClicked: root._expandClicked(entry.uid)
            }
        }
        Loader {
            id: actions
            y: row.height
            width: parent.width
            height: active ? Math.max(0, root.height - row.height) : 0
            active: entry.expanded
            sourceComponent: ActionListView {
                objectName: "actionList"
                actionGroup: entry.group
                selectedActionUid: root.selectedActionUid
                admin: root.admin
                onActionClicked: uid => root.actionClicked(uid)
            }
        }
    }

    footer: Item {
        width: ListView.view.width
        height: createButton.visible ? createButton.implicitHeight : 0

        C.FlatButton {
            id: createButton
            objectName: "createActionGroupButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.admin && root.createActionGroupVisible
            text: qsTr("Create Action Group")
            icon.source: C.Icons.plusCircle
            onClicked: root.createActionGroupClicked()
        }
    }
}
