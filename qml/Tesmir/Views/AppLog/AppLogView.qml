import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.LogEntry 1.0 as LogEntry

// The application log on the area's background.
T.Pane {
    id: pane

    property alias timestampEnabled: list.timestampEnabled
    property alias dayEnabled: list.dayEnabled
    property alias categoryEnabled: list.categoryEnabled
    property alias categoryInLog: list.categoryInLog
    property alias autoScroll: list.autoScroll
    property alias model: list.model

    function scrollMostRecent() { list.positionViewAtEnd() }
    function scrollOldest() { list.positionViewAtBeginning() }

    padding: 0
    background: Rectangle { color: Stores.Theme.backgroundColor }

    LogEntry.LogEntryListView {
        id: list
        objectName: "logList"
        anchors.fill: parent
        model: Stores.Show.applicationLogEntry
    }
}
