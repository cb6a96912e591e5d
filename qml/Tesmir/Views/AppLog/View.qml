import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Tesmir.Actions 1.0 as Actions
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Areas 1.0 as Areas

// The application log in an area, its switches in the area's saved view state.
Areas.View {
    id: view

    readonly property QtObject appLogView: area ? area.appLogView : null
    readonly property QtObject applicationLogEntry: Stores.Show.applicationLogEntry

    function _flag(name) {
        return appLogView ? appLogView[name] : false
    }

    header: Row {
        id: headerRow

        C.LabelHeadline6 {
            text: qsTr("Message Center")
            leftPadding: C.Style.largeSpacing
            // Never below nothing: the buttons would move over it.
            width: Math.max(0, headerRow.width - oldest.width - newest.width - lock.width)
            elide: Text.ElideRight
            anchors.verticalCenter: parent.verticalCenter
        }
        C.SquareButton {
            id: oldest
            objectName: "scrollOldest"
            icon.source: C.Icons.formatVerticalAlignTop
            T.ToolTip.visible: hovered
            T.ToolTip.text: qsTr("Scroll to the oldest message")
            onClicked: pane.scrollOldest()
        }
        C.SquareButton {
            id: newest
            objectName: "scrollMostRecent"
            icon.source: C.Icons.formatVerticalAlignBottom
            T.ToolTip.visible: hovered
            T.ToolTip.text: qsTr("Scroll to the most recent message")
            onClicked: pane.scrollMostRecent()
        }
        C.SquareButton {
            id: lock
            objectName: "autoScrollLock"
            readonly property bool locked: view.appLogView !== null && !view.appLogView.autoScroll
            checkable: true
            checked: locked
            icon.source: checked ? C.Icons.downloadLock : C.Icons.download
            T.ToolTip.visible: hovered
            T.ToolTip.text: checked ? qsTr("Auto scroll is locked") : qsTr("Auto scroll is enabled")
            onToggled: {
                if (view.appLogView)
                    Actions.Creator.setAppLogViewAutoScroll(view.appLogView.path, !checked)
                checked = Qt.binding(() => locked)
            }
        }
    }

    rightPanelEnabled: Stores.Station.editAreaEnabled
    rightPanelTitle: qsTr("Settings")
    rightPanelItem: AppLogViewSettings { appLogView: view.appLogView }

    AppLogView {
        id: pane
        anchors.fill: parent
        model: view.applicationLogEntry
        timestampEnabled: view._flag("timestampEnabled")
        dayEnabled: view._flag("dayEnabled")
        categoryEnabled: view._flag("categoryEnabled")
        categoryInLog: view._flag("categoryInLog")
        autoScroll: view._flag("autoScroll")
    }
}
