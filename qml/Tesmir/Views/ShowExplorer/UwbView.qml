import QtQuick 2.15
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores

// The UWB page of the show explorer; editing in admin mode only.
ObjectExplorerView {
    id: view

    headerText: "Ondrix"

    TC.FlickablePane {
        objectName: "uwbPane"
        anchors.fill: parent
        enabled: !!Stores.Show.show && Stores.Show.show.admin

        UwbOutliner {
            objectName: "uwbOutliner"
            width: parent.width
        }
    }
}
