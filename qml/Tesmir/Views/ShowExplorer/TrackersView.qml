import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Trackers 1.0 as Trackers

// The trackers page of the show explorer: the tracks the tracking core reports, then the one
// picked. The tracking core writes them: the page only shows them.
ObjectListView {
    id: view

    headerText: qsTr("Trackers")
    selectedUid: showExplorerView ? showExplorerView.trackerUid : 0
    selected: reference.ref
    descriptionFlag: "trackerDescriptionExpanded"
    transformFlag: "trackerTransformExpanded"
    emptyText: qsTr("No tracker picked")

    Tesmir.TrackerReference {
        id: reference
        list: Stores.Show.trackers
        uid: view.selectedUid
    }

    list: Trackers.TrackerListView {
        objectName: "trackerList"
        // Bound once the list has its rows: a row set before would not stay current.
        Component.onCompleted: currentIndex = Qt.binding(() => reference.modelId)
        onTrackerClicked: {
            if (view.showExplorerView)
                Actions.Creator.setShowExplorerViewTrackerUid(view.showExplorerView.path, tracker.uid)
        }
    }

    descriptionFields: Column {
        readonly property QtObject tracker: view.selected

        ValueLine { objectName: "trackerUid"; labelText: qsTr("Uid"); valueText: tracker ? tracker.uid : "" }
        ValueLine {
            objectName: "trackerType"
            labelText: qsTr("Type")
            valueText: !tracker ? "" : tracker.type === 1 ? qsTr("Human") : qsTr("Unknown")
        }
        ValueLine {
            objectName: "trackerValidity"
            labelText: qsTr("Validity")
            valueText: tracker ? Math.round(tracker.validity * 100) + " %" : ""
            color: tracker && tracker.validity < 0.5 ? C.Colors.orange : C.Style.colorTheme.primaryText
        }
        ValueLine {
            objectName: "trackerReceived"
            labelText: qsTr("Received")
            valueText: tracker && tracker.trackerReceivedOnce ? qsTr("yes") : qsTr("never")
        }
    }

    transformFields: Column {
        readonly property QtObject tracker: view.selected

        ValueLine { objectName: "trackerPosition"; labelText: qsTr("Position"); valueText: tracker ? vector(tracker.position) : "" }
        ValueLine { objectName: "trackerSpeed"; labelText: qsTr("Speed"); valueText: tracker ? vector(tracker.speed) : "" }
        ValueLine {
            objectName: "trackerAcceleration"
            labelText: qsTr("Acceleration")
            valueText: tracker ? vector(tracker.acceleration) : ""
        }
        ValueLine {
            objectName: "trackerOrientation"
            labelText: qsTr("Orientation")
            valueText: tracker ? vector(tracker.orientation) : ""
        }
    }
}
