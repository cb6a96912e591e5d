import QtQuick 2.15
import Tesmir 1.0 as Tesmir
import Tesmir.Model 1.0 as Model
import Tesmir.Stores 1.0 as Stores

// The area layouts of the window's screen, one per page. A page's layout is made, in the
// background, the first time the page is current and then kept, so that coming back to a page
// only shows it again; the layout on screen stays until the current one is complete. Once it is,
// the layouts of the other pages are made one by one.
Item {
    id: root

    readonly property QtObject userScreen: screenReference.ref
    readonly property int currentPageUid: userScreen ? userScreen.currentPageUid : 0
    // The areas of the current page, whether or not its layout is made yet.
    readonly property QtObject areas: pageReference.ref ? pageReference.ref.areas : null
    // The page whose layout is on screen.
    property int shownPageUid: 0

    Model.UserScreenViewReference { id: screenReference }
    Model.UserPageViewReference { id: pageReference }

    function _layoutOf(pageUid) {
        for (let i = 0; i < layouts.count; ++i) {
            const layout = layouts.itemAt(i)
            if (layout && layout.pageUid === pageUid)
                return layout
        }
        return null
    }

    // Shows the current page once its layout is made, then makes the next missing one.
    function _update() {
        const current = _layoutOf(currentPageUid)
        if (current && current.status !== Loader.Ready && current.status !== Loader.Error) {
            current.active = true
            return
        }
        shownPageUid = currentPageUid
        for (let i = 0; i < layouts.count; ++i) {
            const layout = layouts.itemAt(i)
            if (layout && layout.status === Loader.Loading)
                return
        }
        for (let i = 0; i < layouts.count; ++i) {
            const layout = layouts.itemAt(i)
            if (layout && !layout.active) {
                layout.active = true
                return
            }
        }
    }

    onCurrentPageUidChanged: _update()

    Repeater {
        id: layouts
        // Only while a show is open: a closed show leaves pages of its own at once, while this
        // page is still on its way out.
        model: root.userScreen && Stores.Station.showOpened ? root.userScreen.pages : null
        onItemAdded: root._update()

        Loader {
            id: layout

            readonly property int pageUid: qtObject.uid

            objectName: "areaLayout" + pageUid
            anchors.fill: parent
            Tesmir.View.pageUid: pageUid
            visible: pageUid === root.shownPageUid
            asynchronous: true
            active: false
            sourceComponent: AreaView { pageUid: layout.pageUid }
            onStatusChanged: root._update()
        }
    }
}
