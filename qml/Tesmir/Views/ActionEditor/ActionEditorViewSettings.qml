import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC

// The panes a script editor shows and whether it follows the page's selection, each change one
// undoable edit of its view state.
Column {
    id: settings

    // The area's Tesmir.ActionEditorView; without one every switch reads off and edits nothing.
    property QtObject actionEditorView: null

    readonly property var _display: [
        { text: qsTr("Script List"), caption: qsTr("Display script list on the left"),
          flag: "displayActionScriptList", action: "setActionEditorViewDisplayActionScriptList" },
        { text: qsTr("Editor"), caption: qsTr("Javascript Editor"),
          flag: "displayTextEditor", action: "setActionEditorViewDisplayTextEditor" },
        { text: qsTr("Configuration"), caption: qsTr("Configure script name, category"),
          flag: "displayConfiguration", action: "setActionEditorViewDisplayConfiguration" },
        { text: qsTr("Preview"), caption: qsTr("Live preview action parameters"),
          flag: "displayPreview", action: "setActionEditorViewDisplayPreview" },
        { text: qsTr("Console"), caption: qsTr("Check script logs"),
          flag: "displayConsole", action: "setActionEditorViewDisplayConsole" },
    ]
    readonly property var _selection: [
        { text: qsTr("Link Selected"), caption: qsTr("Link to the page selection"),
          flag: "useGlobalActionScriptUid", action: "setActionEditorViewUseGlobalActionScriptUid" },
    ]

    C.LabelSubtitle1 {
        text: qsTr("Display")
        leftPadding: C.Style.largeSpacing
    }
    Repeater {
        model: settings._display
        delegate: flagField
    }
    C.LabelSubtitle1 {
        text: qsTr("Selection")
        leftPadding: C.Style.largeSpacing
    }
    Repeater {
        model: settings._selection
        delegate: flagField
    }

    Component {
        id: flagField

        TC.CheckDelegateWithCaption {
            required property var modelData
            readonly property bool value: settings.actionEditorView ? settings.actionEditorView[modelData.flag] : false

            objectName: modelData.flag
            width: settings.width
            text: modelData.text
            caption: modelData.caption
            enabled: settings.actionEditorView !== null
            checked: value
            onToggled: {
                const state = checked
                checked = Qt.binding(() => value)
                Actions.Creator[modelData.action](settings.actionEditorView.path, state)
            }
        }
    }
}
