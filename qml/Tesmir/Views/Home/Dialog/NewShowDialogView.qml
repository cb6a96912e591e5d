import QtQuick 2.15
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores

// Names the new show, then asks about unsaved changes when there are any.
TC.DialogSwipeView {
    id: root

    property string showNameToCreate

    signal closeRequested()

    function reset() {
        currentIndex = 0
        newShow.reset()
    }

    // The show being replaced, copied once: its name must not change under the operator's eyes.
    function opened() {
        unsaved.showName = Stores.Station.showName
        unsaved.showCaption = Stores.Station.showPath
        newShow.focusField()
    }

    function _create() {
        Actions.Creator.newInternalShow(showNameToCreate)
        closeRequested()
    }

    NewShowDialogLayout {
        id: newShow
        onAccepted: name => {
            root.showNameToCreate = name
            if (Stores.Station.unsavedChanged)
                root.currentIndex = 1
            else
                root._create()
        }
        onRejected: root.closeRequested()
        onQuitClicked: root.closeRequested()
    }

    UnsavedChangedDialogLayout {
        id: unsaved
        state: "newShow"
        onSaveClicked: {
            Actions.Creator.saveShow()
            root._create()
        }
        onDiscardClicked: root._create()
        onRejected: root.currentIndex = 0
        onQuitClicked: root.closeRequested()
    }
}
