import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Tesmir.Stores 1.0 as Stores

// The show's trackers, one row each; a click makes a row current and says which tracker it is.
ListView {
    id: root

    signal trackerClicked(QtObject tracker)

    implicitWidth: 208
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: Stores.Show.trackers
    T.ScrollIndicator.vertical: C.ScrollIndicator {}

    delegate: TrackerDelegate {
        width: ListView.view.width
        tracker: model.qtObject
        highlighted: ListView.isCurrentItem
        onClicked: {
            root.currentIndex = index
            root.trackerClicked(tracker)
        }
    }
}
