import QtQuick 2.15
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores

// The timecode page of the show explorer; editing in admin mode only.
ObjectExplorerView {
    id: view

    headerText: "Timecode"

    TC.FlickablePane {
        objectName: "timecodePane"
        anchors.fill: parent

        TimecodeOutliner {
            objectName: "timecodeOutliner"
            width: parent.width
            enabled: !!Stores.Show.show && Stores.Show.show.admin
        }
    }
}
