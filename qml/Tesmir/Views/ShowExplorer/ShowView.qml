import QtQuick 2.15
import Tesmir.Controls 1.0 as TC

// The show page of the show explorer: the show's own settings.
ObjectExplorerView {
    id: view

    headerText: qsTr("Show")

    TC.FlickablePane {
        objectName: "showPane"
        anchors.fill: parent

        ShowOutliner {
            objectName: "showOutliner"
            width: parent.width
            showExplorerView: view.showExplorerView
        }
    }
}
