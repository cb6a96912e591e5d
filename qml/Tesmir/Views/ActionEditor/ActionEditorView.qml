import QtQuick 2.15
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC
import Tesmir.Views.ActionEditor.ActionScripts 1.0 as ActionScripts
import Tesmir.Views.ActionEditor.CodeEditor 1.0 as CodeEditor
import Tesmir.Views.ActionEditor.Tools 1.0 as Tools

// The panes of a script editor as its view state asks: one pane alone fills the view (the area
// header then shows the editor's or the tools' header), several sit in cards, the script list on
// the left and the code editor above the tools on the right. While the editor is displayed and
// its pane shows a script whose live test is on, the test is asked every second to go on; when
// the editor leaves the screen (another page, or its end), the test of its script is stopped.
Item {
    id: root

    // The Tesmir.Area the editor is shown in.
    property QtObject area: null
    property QtObject actionEditorView: null
    property QtObject actionScript: null
    property QtObject debugAction: null
    // The editor's ActionScriptReference (Tesmir.Views.ActionEditor.Model).
    property QtObject scriptRef: null

    readonly property bool showList: !!actionEditorView && actionEditorView.displayActionScriptList
    readonly property bool showEditor: !!actionEditorView && actionEditorView.displayTextEditor
    readonly property bool showTools: !!actionEditorView && (actionEditorView.displayConfiguration
                                                             || actionEditorView.displayPreview
                                                             || actionEditorView.displayConsole)
    readonly property bool onlyList: showList && !showEditor && !showTools
    readonly property bool onlyEditor: showEditor && !showList && !showTools
    readonly property bool onlyTools: showTools && !showList && !showEditor
    readonly property bool live: !!actionEditorView && actionEditorView.debugActionEnabled
    // On screen, its area on the screen's current page: a page left stays made but hidden (or, until
    // the next one is made, on screen), and a linked selection already follows the current page.
    readonly property bool displayed: _isDisplayed()
    readonly property alias keepAlive: keepAlive
    readonly property int margin: 8

    // The last script edited while displayed: the bindings may let go of it, or follow another
    // page, before the editor is told that it left.
    property var _stopPath: null

    // Read at the time of asking: the selection may follow a page change before `displayed` does.
    function _isDisplayed() {
        const page = scriptRef ? scriptRef.userPage : null
        return visible && !!area && !!page && page.areas.get(area.uid) === area
    }
    function _noteEdited() {
        if (actionScript && _isDisplayed())
            _stopPath = actionScript.path
    }
    // Once per stay on screen.
    function _leave() {
        if (_stopPath)
            Actions.Creator.actionScriptRequestStopLive(_stopPath)
        _stopPath = null
    }

    onActionScriptChanged: _noteEdited()
    onDisplayedChanged: displayed ? _noteEdited() : _leave()
    Component.onCompleted: _noteEdited()
    Component.onDestruction: _leave()

    Timer {
        id: keepAlive
        interval: 1000
        repeat: true
        running: root.displayed && root.showEditor && root.live && !!root.actionScript
        onTriggered: Actions.Creator.actionScriptRequestTestLive(root.actionScript.path)
    }

    Loader {
        objectName: "panes"
        anchors.fill: parent
        sourceComponent: root.onlyList ? soloList : root.onlyEditor ? soloEditor : root.onlyTools ? soloTools
            : root.showList || root.showEditor || root.showTools ? cards : null
    }

    Component {
        id: soloList
        ActionScripts.ActionScriptList { scriptRef: root.scriptRef }
    }
    Component {
        id: soloEditor
        CodeEditor.CodeEditor {
            actionScript: root.actionScript
            debugAction: root.debugAction
        }
    }
    Component {
        id: soloTools
        Tools.Tools {
            actionEditorView: root.actionEditorView
            actionScript: root.actionScript
            debugAction: root.debugAction
        }
    }
    Component {
        id: cards

        Item {
            ActionScripts.ActionScriptsCard {
                id: listCard
                objectName: "scriptsCard"
                x: root.margin
                y: root.margin
                // Wide enough for the longest names of the built-in scripts.
                width: visible ? Math.min(400, (parent.width - 3 * root.margin) / 2) : 0
                height: parent.height - 2 * root.margin
                visible: root.showList
                scriptRef: root.scriptRef
            }
            Column {
                x: listCard.visible ? listCard.x + listCard.width + root.margin : root.margin
                y: root.margin
                width: parent.width - x - root.margin
                height: parent.height - 2 * root.margin
                spacing: root.margin

                EditorCard {
                    id: editorCard
                    objectName: "editorCard"
                    width: parent.width
                    height: root.showTools ? Math.round((parent.height - parent.spacing) * 0.6) : parent.height
                    visible: root.showEditor
                }
                Tools.ToolsCard {
                    objectName: "toolsCard"
                    width: parent.width
                    height: root.showEditor ? parent.height - parent.spacing - editorCard.height : parent.height
                    visible: root.showTools
                    actionEditorView: root.actionEditorView
                    actionScript: root.actionScript
                    debugAction: root.debugAction
                }
            }
        }
    }

    component EditorCard: TC.FlatCard {
        padding: 0

        contentItem: Item {
            TC.FlatCardHeader {
                id: header
                width: parent.width

                CodeEditor.CodeEditorHeader {
                    width: parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    actionEditorView: root.actionEditorView
                    actionScript: root.actionScript
                    debugAction: root.debugAction
                }
            }
            CodeEditor.CodeEditor {
                anchors.top: header.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                actionScript: root.actionScript
                debugAction: root.debugAction
            }
        }
    }
}
