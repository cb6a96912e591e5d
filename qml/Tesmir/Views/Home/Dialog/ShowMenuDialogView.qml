import QtQuick 2.15
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores

// The show menu opened from within a show. Each entry brings its page after the current one;
// an operation that would lose unsaved changes asks first.
TC.DialogSwipeView {
    id: root

    // "home", "newShow", "saveShow", "openShow", "closeShow", "help" or "shutdown".
    property string state: "home"
    property string showNameToCreate
    property string showPathToOpen
    readonly property bool unsavedChanged: Stores.Station.unsavedChanged
    property string unsavedShowName
    property string unsavedShowCaption

    signal closeRequested()

    function reset() {
        state = "home"
        while (count > 1)
            takeItem(count - 1).parent = _pages
        currentIndex = 0
    }

    function opened() {
        unsavedShowName = Stores.Station.showName
        unsavedShowCaption = Stores.Station.showPath
    }

    function addLayout(page) {
        let index = -1
        for (let i = 0; i < count; ++i) {
            if (itemAt(i) === page)
                index = i
        }
        if (index < 0)
            insertItem(currentIndex + 1, page)
        else if (index !== currentIndex + 1)
            moveItem(index, index > currentIndex ? currentIndex + 1 : currentIndex)
        incrementCurrentIndex()
    }

    function back() {
        decrementCurrentIndex()
    }

    function _select(menu) {
        switch (menu) {
        case ShowMenuDialogLayout.Menu.NewShow:
            state = "newShow"
            newShow.reset()
            addLayout(newShow)
            newShow.focusField()
            break
        case ShowMenuDialogLayout.Menu.SaveShow:
            Actions.Creator.saveShow()
            closeRequested()
            break
        case ShowMenuDialogLayout.Menu.SaveShowAs:
            state = "saveShow"
            saveShow.reset()
            addLayout(saveShow)
            saveShow.focusField()
            break
        case ShowMenuDialogLayout.Menu.OpenShow:
            state = "openShow"
            openShow.reset()
            addLayout(openShow)
            break
        case ShowMenuDialogLayout.Menu.Help:
            state = "help"
            addLayout(help)
            break
        case ShowMenuDialogLayout.Menu.CloseShow:
            _askOrRun("closeShow")
            break
        case ShowMenuDialogLayout.Menu.Quit:
            state = "shutdown"
            addLayout(shutdown)
            break
        }
    }

    function _askOrRun(pending) {
        state = pending
        if (unsavedChanged)
            addLayout(unsaved)
        else
            _run()
    }

    // The pending operation, once the unsaved changes are dealt with.
    function _run() {
        switch (state) {
        case "newShow":
            Actions.Creator.newInternalShow(showNameToCreate)
            break
        case "openShow":
            if (showPathToOpen !== "")
                Actions.Creator.openShow(showPathToOpen)
            else
                Actions.Creator.openShowRequest()
            break
        case "closeShow":
            Actions.Creator.closeShow()
            break
        case "shutdown":
            Actions.Creator.shutdown()
            break
        }
        closeRequested()
    }

    ShowMenuDialogLayout {
        onClicked: menu => root._select(menu)
        onQuitClicked: root.closeRequested()
    }

    // Pages outside the view until an entry brings them in.
    readonly property Item _pages: Item {
        visible: false

        NewShowDialogLayout {
            id: newShow
            backEnabled: true
            onAccepted: name => {
                root.showNameToCreate = name
                root._askOrRun("newShow")
            }
            onRejected: root.back()
            onQuitClicked: root.closeRequested()
        }
        SaveShowDialogLayout {
            id: saveShow
            backEnabled: true
            onAccepted: name => {
                Actions.Creator.saveInternalShow(name)
                root.closeRequested()
            }
            onExportRequested: {
                Actions.Creator.saveShowAsRequest()
                root.closeRequested()
            }
            onRejected: root.back()
            onQuitClicked: root.closeRequested()
        }
        OpenShowDialogLayout {
            id: openShow
            backEnabled: true
            onChosen: path => {
                root.showPathToOpen = path
                root._askOrRun("openShow")
            }
            onRejected: root.back()
            onQuitClicked: root.closeRequested()
        }
        HelpDialogLayout {
            id: help
            backEnabled: true
            onRejected: root.back()
            onQuitClicked: root.closeRequested()
        }
        ShutdownConfirmationDialogLayout {
            id: shutdown
            onShutdownClicked: root._askOrRun("shutdown")
            onRejected: root.back()
            onQuitClicked: root.closeRequested()
        }
        UnsavedChangedDialogLayout {
            id: unsaved
            state: root.state
            showName: root.unsavedShowName
            showCaption: root.unsavedShowCaption
            onSaveClicked: {
                Actions.Creator.saveShow()
                root._run()
            }
            onDiscardClicked: root._run()
            onRejected: root.back()
            onQuitClicked: root.closeRequested()
        }
    }
}
