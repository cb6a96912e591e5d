import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC

// The tabs of the shown tools; a click makes its tool the view state's current one.
TC.TabBar {
    id: root

    property QtObject actionEditorView: null

    currentIndex: tools.currentIndex

    Tesmir.ActionEditorViewToolModel {
        id: tools
        view: root.actionEditorView
    }

    Repeater {
        model: tools
        C.TabButton {
            objectName: "toolTab"
            text: model.text
            width: implicitWidth
            onClicked: {
                root.currentIndex = Qt.binding(() => tools.currentIndex)
                Actions.Creator.setActionEditorViewCurrentToolUid(root.actionEditorView.path, model.uid)
            }
        }
    }
}
