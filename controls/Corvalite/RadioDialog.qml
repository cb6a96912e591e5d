import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A modal dialog to choose one row of a list; the list scrolls past `maxHeight`.
ModalDialog {
    id: control

    property var model: null
    property int currentIndex: 0
    property Component delegate: defaultDelegate
    readonly property Component defaultDelegate: Component {
        RadioDialogDelegate {
            text: model.text !== undefined ? model.text : ""
            secondaryText: model.secondaryText !== undefined ? model.secondaryText : ""
        }
    }
    property real maxHeight: Corvalite.Style.dialog.maxHeight

    leftPadding: 0
    rightPadding: 0
    bottomPadding: 1
    standardButtons: T.Dialog.Ok | T.Dialog.Cancel
    drawSeparator: list.contentHeight > list.height

    onAboutToShow: {
        if (!model)
            console.warn("Error : RadioListViewDialog : model is null on open")
    }

    contentItem: ListView {
        id: list
        implicitHeight: Math.min(control.maxHeight, contentHeight)
        clip: true
        model: control.model
        delegate: control.delegate
        interactive: contentHeight > height
        currentIndex: control.currentIndex
        highlightFollowsCurrentItem: true
        onCurrentIndexChanged: control.currentIndex = currentIndex

        T.ScrollIndicator.vertical: ScrollIndicator {}
    }
}
