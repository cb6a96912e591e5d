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
import Tesmir.Views.Mask 1.0 as Mask
import Tesmir.Views.Settings 1.0 as Settings

// The pages of a window: home at the bottom, the open show above it and, on top, the full-screen
// page the logged-in user's screen asks for. It follows the show data; leaving a page is an
// undoable edit of the screen, and the stack pops when that edit lands.
C.DepthStackView {
    id: root

    signal internalReset()

    readonly property QtObject screen: screenReference.ref
    // The display time of a message that stays until dismissed: the longest a timer waits (24 days).
    readonly property int untilDismissed: 2147483647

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
    // The editor keeps nothing itself: its mode, brush and drawer live in the application store,
    // its camera is the screen's, and its strokes are actions.
    property Component mask: Component {
        Mask.Page {
            id: maskPage
            focus: true
            pageMode: Stores.Application.maskEditMode
            brushSize: Stores.Application.maskEditBrushSize
            lumivexDevices: Stores.Show.lumivexDevices
            lumivexDeviceUid: root.screen ? root.screen.currentLumivexDeviceUid : -1
            lumivexCameraUid: root.screen ? root.screen.currentLumivexCameraUid : -1
            onVirtualDrawerOpenedChanged: Actions.Creator.setMaskEditNavigationDrawerOpened(virtualDrawerOpened)
            onPageModeClicked: pageMode => {
                console.log(`Select page mode ${pageMode}`)
                Actions.Creator.setMaskEditMode(pageMode)
            }
            onBrushSizeMoved: brushSize => Actions.Creator.setMaskEditBrushSize(brushSize)
            onDrawLineMask: (cameraPath, fromX, fromY, toX, toY, brushWidth, additive, touchId) =>
                Actions.Creator.drawLineMask(cameraPath, fromX, fromY, toX, toY, brushWidth, additive, touchId)
            onClearMask: cameraPath => Actions.Creator.clearMask(cameraPath)
            onCloseRequested: Actions.Creator.popView(Tesmir.View.screenUid)
            onCameraSelected: (deviceUid, cameraUid) =>
                Actions.Creator.showCreateMaskPage(Tesmir.View.screenUid, deviceUid, cameraUid)
            Keys.onPressed: event => {
                if (event.key !== Qt.Key_Z)
                    return
                event.accepted = true
                Actions.Creator.setMaskEditMode(Stores.Application.maskEditMode === Tesmir.MaskPageMode.Move
                    ? Tesmir.MaskPageMode.Draw : Tesmir.MaskPageMode.Move)
            }
            Component.onCompleted: {
                if (Stores.Application.maskEditNavigationDrawerOpened)
                    maskPage.forceOpenVirtualDrawer()
                Actions.Creator.setMaskEditMode(Tesmir.MaskPageMode.Draw)
            }
        }
    }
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

    function pushCurrentPage() {
        if (!screen)
            return
        switch (screen.fullScreenView) {
        case Tesmir.FullScreenView.None:
            return
        case Tesmir.FullScreenView.Login:
            root.push(login)
            return
        case Tesmir.FullScreenView.Developer:
            root.push(developer)
            return
        case Tesmir.FullScreenView.Settings:
            root.push(settings)
            return
        case Tesmir.FullScreenView.Mask:
            root.push(mask)
            return
        default:
            console.error(`Unknown full screen view ${screen.fullScreenView}`)
            root.push(unknown)
        }
    }

    Component.onCompleted: {
        root.push(home)
        if (Stores.Station.showOpened)
            root.push(views)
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
                root.push(root.views)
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

    // A warning or an error (one told at start-up too, while the window still builds) stays in
    // the error colour until the operator dismisses it; information goes by itself.
    Connections {
        target: Tesmir.Application
        function onSnackBarFeedback(level, message) {
            if (level < Tesmir.MessageLevel.Warning) {
                C.SnackbarManager.show(message)
                return
            }
            C.SnackbarManager.show({ text: message, error: true, action: qsTr("OK"), onAccept: () => {},
                                     timeout: root.untilDismissed })
        }
    }

    // An edit the controller refused, with the reason.
    Connections {
        target: Stores.Show.controller
        function onRefused(reason) {
            C.SnackbarManager.show(reason)
        }
    }

    Keys.onEscapePressed: {
        console.log(`root.depth : ${root.depth}`)
        if (root.depth > 1)
            Actions.Creator.popView(Tesmir.View.screenUid)
    }
}
