import QtQuick 2.15
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores

// Chooses a show, then asks about unsaved changes when there are any.
TC.DialogSwipeView {
    id: root

    property string showPathToOpen

    signal closeRequested()

    function reset() {
        currentIndex = 0
        openShow.reset()
    }

    function opened() {
        unsaved.showName = Stores.Station.showName
        unsaved.showCaption = Stores.Station.showPath
    }

    function _open() {
        if (showPathToOpen !== "")
            Actions.Creator.openShow(showPathToOpen)
        else
            Actions.Creator.openShowRequest()
        closeRequested()
    }

    OpenShowDialogLayout {
        id: openShow
        onChosen: path => {
            root.showPathToOpen = path
            if (Stores.Station.unsavedChanged)
                root.currentIndex = 1
            else
                root._open()
        }
        onRejected: root.closeRequested()
        onQuitClicked: root.closeRequested()
    }

    UnsavedChangedDialogLayout {
        id: unsaved
        state: "openShow"
        onSaveClicked: {
            Actions.Creator.saveShow()
            root._open()
        }
        onDiscardClicked: root._open()
        onRejected: root.currentIndex = 0
        onQuitClicked: root.closeRequested()
    }
}
