import QtQuick 2.15
import Tesmir.Views.UwbTags 1.0 as UwbTags

// A kiosk that shows only the UWB tags, over the whole screen.
MainKiosk {
    id: root

    UwbTags.PageView {
        objectName: "uwbTagsPage"
        parent: root.window.contentItem
        anchors.fill: parent
    }
}
