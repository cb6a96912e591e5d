import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as TS
import Tesmir.Model 1.0 as Model
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Dock 1.0 as Dock

// A window page: the dock and, beside it, the page content once enableContentLoader() is called.
C.Page {
    id: page

    readonly property TS.UserScreen userScreen: screenReference.ref
    property Component itemContent: C.DebugRectangle {}

    function enableContentLoader() {
        contentLoader.active = true
    }

    function disableContentLoader() {
        contentLoader.active = false
    }

    palette.base: Stores.Theme.backgroundColor

    Model.UserScreenViewReference { id: screenReference }

    Loader {
        id: contentLoader
        objectName: "contentLoader"
        active: false
        x: navigation.position === TS.Position.Left ? navigation.dockWidth : 0
        y: navigation.position === TS.Position.Top ? navigation.dockHeight : 0
        width: navigation.horizontal ? page.width : page.width - navigation.dockWidth
        height: navigation.horizontal ? page.height - navigation.dockHeight : page.height
        sourceComponent: page.itemContent
    }
    Dock.Navigation {
        id: navigation
        anchors.fill: parent
        userScreen: page.userScreen
    }
}
