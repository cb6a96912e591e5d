import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Model 1.0 as Model
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Developer 1.0 as Developer
import Tesmir.Views.Error404 1.0 as Error404
import Tesmir.Views.Home 1.0 as Home
import Tesmir.Views.Login 1.0 as Login
import Tesmir.Views.Settings 1.0 as Settings

// The pages of a window: home at the bottom, the open show above it and, on top, the full-screen
// page the logged-in user's screen asks for. It follows the show data; leaving a page is an
// undoable edit of the screen, and the stack pops when that edit lands.
C.DepthStackView {
    id: root

    signal internalReset()

    readonly property QtObject screen: screenReference.ref

    property Component home: Component {
        Home.Page {
            id: homePage
            Connections {
                target: root
                function onInternalReset() { homePage.reset() }
            }
        }
    }
    property Component views: Component { Page {} }
    property Component developer: Component { Developer.Page {} }
    property Component settings: Component { Settings.Page {} }
    property Component login: Component { Login.Page {} }
    // The mask editor is not in every build yet: without it the page is "Page not found".
    property Component mask: _page("qrc:/Tesmir/Views/Mask/Page.qml")
    property Component unknown: Component {
        Error404.Page {
            onClicked: Actions.Creator.popView(Tesmir.View.screenUid)
        }
    }

    anchors.fill: parent
    focus: true

    Model.UserScreenViewReference {
        id: screenReference
    }

    function _page(url) {
        const component = Qt.createComponent(url)
        if (component.status === Component.Ready)
            return component
        console.info(`${url} is not in this build: ${component.errorString()}`)
        return null
    }

    function _push(component) {
        root.push(component || unknown)
    }

    function pushCurrentPage() {
        if (!screen)
            return
        switch (screen.fullScreenView) {
        case Tesmir.FullScreenView.None:
            return
        case Tesmir.FullScreenView.Login:
            _push(login)
            return
        case Tesmir.FullScreenView.Developer:
            _push(developer)
            return
        case Tesmir.FullScreenView.Settings:
            _push(settings)
            return
        case Tesmir.FullScreenView.Mask:
            _push(mask)
            return
        default:
            console.error(`Unknown full screen view ${screen.fullScreenView}`)
            _push(unknown)
        }
    }

    Component.onCompleted: {
        _push(home)
        if (Stores.Station.showOpened)
            _push(views)
        pushCurrentPage()
    }

    Connections {
        target: root.screen
        function onFullScreenViewChanged() {
            console.log(`Evaluate full screen view ${root.screen.fullScreenView}`)
            if (root.screen.fullScreenView === Tesmir.FullScreenView.None)
                root.pop()
            else
                root.pushCurrentPage()
        }
    }

    Connections {
        target: Stores.Station
        function onShowOpenedChanged() {
            if (Stores.Station.showOpened) {
                root._push(root.views)
            } else {
                root.internalReset()
                root.pop(null)
            }
        }
        // A user who logged in leaves the login page the way Escape would.
        function onLoggedIn() {
            if (root.screen && root.screen.fullScreenView === Tesmir.FullScreenView.Login)
                Actions.Creator.popView(Tesmir.View.screenUid)
        }
    }

    Connections {
        target: Tesmir.Application
        function onSnackBarFeedback(level, message) {
            C.SnackbarManager.show(message)
        }
    }

    Keys.onEscapePressed: {
        console.log(`root.depth : ${root.depth}`)
        if (root.depth > 1)
            Actions.Creator.popView(Tesmir.View.screenUid)
    }
}
