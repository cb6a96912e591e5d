import QtQuick 2.15
import Tesmir.Controls 1.0 as TC

// The tools in a card under their tabs.
TC.FlatCard {
    id: root

    property QtObject actionEditorView: null
    property QtObject actionScript: null
    property QtObject debugAction: null

    padding: 0

    contentItem: Item {
        TC.FlatCardHeader {
            id: header
            width: parent.width

            ToolsHeader {
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                actionEditorView: root.actionEditorView
            }
        }
        Tools {
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            actionEditorView: root.actionEditorView
            actionScript: root.actionScript
            debugAction: root.debugAction
        }
    }
}
