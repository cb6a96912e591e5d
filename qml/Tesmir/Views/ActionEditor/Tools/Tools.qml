import QtQuick 2.15
import Tesmir 1.0 as Tesmir
import Tesmir.Views.ActionEditor.Configuration 1.0 as Configuration
import Tesmir.Views.ActionEditor.Console 1.0 as Console
import Tesmir.Views.ActionEditor.Preview 1.0 as Preview

// The view state's current tool: the console, the configuration or the preview.
Loader {
    id: root

    property QtObject actionEditorView: null
    property QtObject actionScript: null
    property QtObject debugAction: null
    readonly property int toolUid: actionEditorView ? actionEditorView.currentToolUid : -1

    sourceComponent: toolUid === Tesmir.ActionEditorViewToolModel.Console ? consoleTool
        : toolUid === Tesmir.ActionEditorViewToolModel.Configuration ? configurationTool
        : toolUid === Tesmir.ActionEditorViewToolModel.Preview ? previewTool : null

    Component {
        id: consoleTool
        Console.Console { actionScript: root.actionScript }
    }
    Component {
        id: configurationTool
        Configuration.ActionConfiguration { actionScript: root.actionScript }
    }
    Component {
        id: previewTool
        Preview.ActionPreview { debugAction: root.debugAction }
    }
}
