import QtQuick 2.15
import Tesmir.Controls 1.0 as TC
import Tesmir.Views.Trackers.Controls 1.0 as Controls

// A tracker of the show as a row of the tracker list, with the side selector beside it.
Item {
    id: root

    property QtObject tracker: null
    property alias highlighted: delegate.highlighted

    signal clicked()

    implicitWidth: delegate.implicitWidth
    implicitHeight: delegate.implicitHeight

    Controls.TrackerDelegate {
        id: delegate
        objectName: "trackerDelegate"
        width: parent.width
        text: "Tracker " + (root.tracker ? root.tracker.uid : 0)
        validity: root.tracker ? root.tracker.validity : 0
        iconColor: root.tracker ? root.tracker.color : "white"
        onClicked: root.clicked()
    }
    TC.ItemDelegateSideSelectorIndicator {
        target: delegate
    }
}
