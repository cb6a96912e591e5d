import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC
import Tesmir.Views.Actions.Navigation 1.0 as Navigation
import Tesmir.Views.Actions.Outliner 1.0 as Outliner

// The groups on the left, the outliner of the selected action (or group) on the right; without a
// selected group, an invitation to create one.
Item {
    id: root

    property QtObject actionView: null
    // The view's Tesmir.Views.Actions.Model ActionReference.
    property QtObject selection: null
    property bool admin: false
    readonly property QtObject actionGroup: selection ? selection.actionGroup : null
    readonly property QtObject action: selection ? selection.ref : null

    function _requestExpanded(expanded) {
        if (!expanded && selection.actionUid !== 0)
            selection.setAction(0)
        if (actionView)
            Actions.Creator.setActionViewActionGroupExpanded(actionView.path, expanded)
    }

    function _createActionGroup() {
        Actions.Creator.showDialogCreateActionGroup(Tesmir.View.screenUid)
    }

    Navigation.ActionGroupListView {
        id: groups
        objectName: "actionGroupList"
        width: Math.min(320, Math.max(200, root.width / 3))
        height: root.height
        selectedActionGroupUid: root.selection ? root.selection.actionGroupUid : 0
        selectedActionUid: root.selection ? root.selection.actionUid : 0
        actionGroupExpanded: !!root.actionView && root.actionView.actionGroupExpanded
        admin: root.admin
        createActionGroupVisible: !!root.actionGroup
        onActionGroupClicked: uid => root.selection.setActionGroup(uid)
        onActionClicked: uid => root.selection.setAction(uid)
        onExpandRequested: expanded => root._requestExpanded(expanded)
        onCreateActionGroupClicked: root._createActionGroup()
    }

    Flickable {
        id: outliner
        objectName: "outliner"
        anchors.left: groups.right
        anchors.right: parent.right
        height: parent.height
        contentHeight: root.action ? actionOutliner.height : groupOutliner.height
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        visible: !!root.actionGroup
        enabled: root.admin

        Outliner.ActionOutliner {
            id: actionOutliner
            width: outliner.width
            visible: !!root.action
            action: root.action
        }
        Outliner.ActionGroupOutliner {
            id: groupOutliner
            width: outliner.width
            visible: !root.action
            actionGroup: root.actionGroup
        }
    }

    TC.MascotInteractiveMessage {
        objectName: "noActionGroup"
        anchors.centerIn: outliner
        width: Math.min(256, outliner.width)
        visible: !root.actionGroup
        enabled: root.admin
        text: qsTr("No Action Group")
        caption: qsTr("Please create at least one Group to add Actions.")
        action: qsTr("Create")
        iconSource: C.Icons.plusCircle
        onClicked: root._createActionGroup()
    }
}
