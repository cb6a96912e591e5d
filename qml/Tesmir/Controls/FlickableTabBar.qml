import QtQuick 2.15
import Corvalite 1.0 as C

// A TabBar with a chevron at each end once its tabs are wider than the item; each chevron
// scrolls by about one view, aligning a whole tab with the edge.
Item {
    id: root

    default property alias contentData: bar.contentData
    property alias currentIndex: bar.currentIndex
    readonly property bool flickable: bar.contentWidth > width

    function setCurrentIndex(index) {
        bar.setCurrentIndex(index)
    }

    implicitWidth: 300
    implicitHeight: bar.implicitHeight

    FlickableTabBarScrollButton {
        id: leftButton
        height: root.height
        visible: root.flickable
        enabled: !bar.contentItem.atXBeginning
        icon.source: C.Icons.chevronLeft
        onClicked: {
            const list = bar.contentItem
            const index = list.indexAt(list.contentX, bar.height / 2)
            if (index >= 0)
                list.positionViewAtIndex(index, ListView.End)
        }
    }

    TabBar {
        id: bar
        x: root.flickable ? leftButton.width : 0
        width: root.flickable ? root.width - leftButton.width - rightButton.width : root.width
        height: root.height
        clip: true
    }

    FlickableTabBarScrollButton {
        id: rightButton
        x: root.width - width
        height: root.height
        visible: root.flickable
        enabled: !bar.contentItem.atXEnd
        icon.source: C.Icons.chevronRight
        onClicked: {
            const list = bar.contentItem
            const index = list.indexAt(list.contentX + bar.width, bar.height / 2)
            if (index >= 0)
                list.positionViewAtIndex(index, ListView.Beginning)
        }
    }
}
