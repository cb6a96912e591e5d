import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.ActionEditor.CodeEditor 1.0 as CodeEditor
import Tesmir.Views.ActionEditor.Model 1.0 as Model
import Tesmir.Views.ActionEditor.Tools 1.0 as Tools
import Tesmir.Views.Areas 1.0 as Areas

// The script editor of an area: write a script, test it live, configure it. Editing is offered in
// admin mode only, as the controller allows it; its settings are the area's in edit mode.
Areas.View {
    id: view

    readonly property QtObject actionEditorView: area ? area.actionEditorView : null
    readonly property QtObject actionScript: scriptRef.ref
    readonly property QtObject debugAction: debugRef.ref
    readonly property bool admin: !!Stores.Show.show && Stores.Show.show.admin
    readonly property alias editorLayout: editorLayout

    enabled: admin
    header: editorLayout.onlyEditor ? editorHeader : editorLayout.onlyTools ? toolsHeader : defaultHeader
    rightPanelEnabled: Stores.Station.editAreaEnabled
    rightPanelTitle: qsTr("Settings")
    rightPanelItem: Component {
        ActionEditorViewSettings { actionEditorView: view.actionEditorView }
    }

    Model.ActionScriptReference {
        id: scriptRef
        actionEditorView: view.actionEditorView
    }
    Tesmir.ActionReference {
        id: debugRef
        list: Stores.Show.debugActions
        uid: view.actionScript ? view.actionScript.uid : 0
    }

    Component {
        id: defaultHeader

        Item {
            implicitHeight: C.Style.toolbar.implicitHeight

            C.LabelHeadline6 {
                anchors.left: parent.left
                anchors.right: buttons.left
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: C.Style.smallSpacing
                elide: Text.ElideRight
                text: qsTr("Action Script Editor")
            }
            Row {
                id: buttons
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter

                TC.ActionButton {
                    objectName: "deleteScriptButton"
                    icon.source: C.Icons.trashCanOutline
                    visible: !!view.actionScript
                    enabled: view.admin
                    onClicked: Actions.Creator.actionScriptListErase(Stores.Show.actionScripts.path,
                                                                     view.actionScript.uid)
                }
                TC.ActionButton {
                    id: menuButton
                    objectName: "menuButton"
                    icon.source: C.Icons.dotsVertical
                    enabled: view.admin
                    onClicked: menu.open()

                    C.Menu {
                        id: menu
                        y: menuButton.height

                        C.MenuItem { action: Actions.AppActions.importScriptsFromFiles }
                    }
                }
            }
        }
    }
    Component {
        id: editorHeader
        CodeEditor.CodeEditorHeader {
            actionEditorView: view.actionEditorView
            actionScript: view.actionScript
            debugAction: view.debugAction
        }
    }
    Component {
        id: toolsHeader
        Tools.ToolsHeader { actionEditorView: view.actionEditorView }
    }

    Flickable {
        id: body
        anchors.fill: parent
        contentHeight: Math.max(height, 320)
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ActionEditorView {
            id: editorLayout
            objectName: "editorLayout"
            width: body.width
            height: body.contentHeight
            area: view.area
            actionEditorView: view.actionEditorView
            actionScript: view.actionScript
            debugAction: view.debugAction
            scriptRef: scriptRef
        }
    }
}
