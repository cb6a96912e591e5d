import QtQuick 2.15
import Tesmir 1.0 as Tesmir
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.LogEntry 1.0 as LogEntry

// The live test's console lines of the script, following the newest.
LogEntry.LogEntryListView {
    id: root

    property QtObject actionScript: null

    objectName: "console"
    model: logRef.entry
    autoScroll: true
    clip: true

    Tesmir.LogEntryModelReference {
        id: logRef
        entries: Stores.Show.debugActionsLogEntries
        entryUid: root.actionScript ? root.actionScript.uid : 0
        onEntryChanged: Qt.callLater(root.positionViewAtEnd)
    }
}
