import QtQuick 2.15
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC

TC.DialogSwipeView {
    id: root

    signal closeRequested()

    function reset() {
        currentIndex = 0
        saveShow.reset()
    }

    function opened() {
        saveShow.focusField()
    }

    SaveShowDialogLayout {
        id: saveShow
        onAccepted: name => {
            Actions.Creator.saveInternalShow(name)
            root.closeRequested()
        }
        onExportRequested: {
            Actions.Creator.saveShowAsRequest()
            root.closeRequested()
        }
        onRejected: root.closeRequested()
        onQuitClicked: root.closeRequested()
    }
}
