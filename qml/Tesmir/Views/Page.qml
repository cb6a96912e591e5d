import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Areas 1.0 as Areas
import Tesmir.Views.Dock 1.0 as Dock

// The page of an open show: the dock beside the areas of the screen's current page, which
// appear a moment after the page so that the window shows first. A red frame while the output is
// off, warning labels, and the mouse moving a target while the show store says so.
Dock.Page {
    id: page

    property alias pointer: mouseTracking.pointer
    readonly property QtObject show: Tesmir.Show
    readonly property var _warnings: [
        { text: qsTr("⚠️ Tesmir output is disabled"), shown: show && !show.enabled },
        { text: qsTr("⚠️ Ossels are simulated"), shown: show && show.enableOsselSimulator },
        { text: qsTr("⚠️ Vorn is simulated"), shown: show && show.enableVornSimulator },
    ]

    Tesmir.View.pageUid: userScreen ? userScreen.currentPageUid : 1
    itemContent: Areas.AreaPages {}

    Timer {
        id: contentDelay
        objectName: "contentDelay"
        interval: 1500
        running: true
        onTriggered: {
            page.enableContentLoader()
            console.info("Show page areas shown")
        }
    }

    // A show made over this one: its areas go at once and come back as they came when the page
    // opened, in the background.
    Connections {
        target: Stores.Station
        function onShowReplacing() {
            contentDelay.stop()
            page.disableContentLoader()
        }
        function onShowReplaced() {
            contentDelay.restart()
        }
    }

    Rectangle {
        objectName: "disabledOutputFrame"
        anchors.fill: parent
        color: "transparent"
        border.width: 2
        border.color: C.Colors.red
        visible: page.show && !page.show.enabled
    }

    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: C.Style.smallSpacing
        spacing: C.Style.smallSpacing

        Repeater {
            model: page._warnings

            WarningLabel {
                required property var modelData
                required property int index
                objectName: "warning" + index
                text: modelData.text
                visible: modelData.shown
            }
        }
    }

    MouseTracking {
        id: mouseTracking
        objectName: "mouseTracking"
        anchors.fill: parent
    }
}
