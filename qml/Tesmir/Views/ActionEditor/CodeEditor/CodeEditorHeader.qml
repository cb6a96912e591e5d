import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC

// The code editor's title, the live test's status and switch, and its reload and clear buttons.
Item {
    id: root

    property QtObject actionEditorView: null
    property QtObject actionScript: null
    property QtObject debugAction: null
    readonly property bool live: !!actionEditorView && actionEditorView.debugActionEnabled
    readonly property bool inError: !!debugAction && debugAction.scriptErrorName !== ""

    implicitWidth: 300
    implicitHeight: C.Style.toolbar.implicitHeight

    function toggleLive() {
        const on = !live
        Actions.Creator.setActionEditorViewDebugActionEnabled(actionEditorView.path, on)
        if (on)
            Actions.Creator.actionScriptRequestTestLive(actionScript.path)
        else
            Actions.Creator.actionScriptRequestStopLive(actionScript.path)
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        enabled: !!root.actionScript && !!root.actionEditorView

        C.Label {
            objectName: "liveStatus"
            anchors.verticalCenter: parent.verticalCenter
            rightPadding: C.Style.smallSpacing
            text: root.inError ? qsTr("Error") : qsTr("Live")
            color: !root.live || !enabled ? C.Style.colorTheme.disabledText : root.inError ? C.Colors.red : C.Colors.green
        }
        TC.ActionButton {
            objectName: "liveButton"
            checkable: true
            checked: root.live
            icon.source: root.live ? C.Icons.pause : C.Icons.play
            foregroundColor: !enabled ? C.Style.colorTheme.disabledText : root.live ? C.Colors.blue : C.Colors.green
            T.ToolTip.text: root.live ? qsTr("Pause ActionScript") : qsTr("Run ActionScript")
            onToggled: {
                checked = Qt.binding(() => root.live)
                root.toggleLive()
            }
        }
        TC.ActionButton {
            objectName: "reloadButton"
            icon.source: C.Icons.reload
            T.ToolTip.text: qsTr("Force reload of debug action")
            onClicked: Actions.Creator.actionScriptRequestReload(root.actionScript.path)
        }
        TC.ActionButton {
            objectName: "clearButton"
            icon.source: C.Icons.deleteSweep
            onClicked: Actions.Creator.actionScriptRequestClearLog(root.actionScript.path)
        }
    }

    C.LabelHeadline6 {
        objectName: "title"
        anchors.left: parent.left
        anchors.right: buttons.left
        anchors.verticalCenter: parent.verticalCenter
        leftPadding: C.Style.smallSpacing
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: (root.actionScript ? root.actionScript.name : "") + qsTr(" - Code Editor")
    }
}
