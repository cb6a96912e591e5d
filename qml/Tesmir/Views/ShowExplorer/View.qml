import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Areas 1.0 as Areas

// The show explorer: a rail of the explorer's categories beside the page of the current one.
// The page shown, the objects picked and the sections folded are the area's view state; the view
// changes them only through actions. The rail offers the categories that have a page, the
// developers' ones in developer mode only.
Areas.View {
    id: view

    readonly property QtObject showExplorerView: area ? area.showExplorer : null
    readonly property int category: showExplorerView ? showExplorerView.category : 0
    readonly property Component page: pages[category] || null
    readonly property Item pageItem: pageLoader.item
    readonly property var pages: ({
        [Tesmir.ShowExplorerCategory.None]: showPage,
        [Tesmir.ShowExplorerCategory.Tracker]: trackersPage,
        [Tesmir.ShowExplorerCategory.Target]: targetsPage,
        [Tesmir.ShowExplorerCategory.ActionArea]: actionAreasPage,
        [Tesmir.ShowExplorerCategory.Vorn]: vornPage,
        [Tesmir.ShowExplorerCategory.Timecode]: timecodePage,
        [Tesmir.ShowExplorerCategory.Uwb]: uwbPage
    })

    function offers(entry) {
        return !!pages[entry.category] && (!entry.dev || Stores.Application.devMode)
    }
    function open(category) {
        if (showExplorerView)
            Actions.Creator.setShowExplorerViewCategory(showExplorerView.path, category)
    }

    header: Item {
        C.LabelHeadline6 {
            anchors.left: parent.left
            anchors.leftMargin: C.Style.smallSpacing
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Show Explorer")
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Column {
            objectName: "rail"
            Layout.alignment: Qt.AlignTop
            topPadding: C.Style.smallSpacing

            Repeater {
                model: Stores.ShowExplorerCategories

                C.ToolButton {
                    readonly property QtObject entry: qtObject

                    objectName: "rail" + entry.category
                    visible: view.offers(entry)
                    checkable: false
                    icon.source: entry.icon
                    highlighted: entry.category === view.category
                    T.ToolTip.text: entry.name
                    T.ToolTip.visible: hovered
                    onClicked: view.open(entry.category)
                }
            }
        }

        Loader {
            id: pageLoader
            objectName: "pageLoader"
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: view.page
        }
    }

    Component { id: showPage; ShowView { showExplorerView: view.showExplorerView } }
    Component { id: trackersPage; TrackersView { showExplorerView: view.showExplorerView } }
    Component { id: targetsPage; TargetsView { showExplorerView: view.showExplorerView } }
    Component { id: actionAreasPage; ActionAreasView { showExplorerView: view.showExplorerView } }
    Component { id: vornPage; VornView { showExplorerView: view.showExplorerView } }
    Component { id: timecodePage; TimecodeView { showExplorerView: view.showExplorerView } }
    Component { id: uwbPage; UwbView { showExplorerView: view.showExplorerView } }
}
