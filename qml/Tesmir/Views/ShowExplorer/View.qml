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
    readonly property var pages: ({
        [Tesmir.ShowExplorerCategory.None]: showPage,
        [Tesmir.ShowExplorerCategory.LumivexDevice]: camerasPage,
        [Tesmir.ShowExplorerCategory.Tracker]: trackersPage,
        [Tesmir.ShowExplorerCategory.Target]: targetsPage,
        [Tesmir.ShowExplorerCategory.ActionArea]: actionAreasPage,
        [Tesmir.ShowExplorerCategory.Vorn]: vornPage,
        [Tesmir.ShowExplorerCategory.Timecode]: timecodePage,
        [Tesmir.ShowExplorerCategory.Uwb]: uwbPage
    })
    readonly property var pageCategories: Object.keys(pages).map(Number)
    // The page of the current category, once made; null for a category without a page.
    readonly property Item pageItem: {
        const loader = pageLoaders.count > 0 ? pageLoaders.itemAt(pageCategories.indexOf(category)) : null
        return loader ? loader.item : null
    }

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
            anchors.right: parent.right
            anchors.leftMargin: C.Style.smallSpacing
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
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

        // Every page is made once and kept, so that a click on the rail only shows another page:
        // the current one at once, the others one by one in the background.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Repeater {
                id: pageLoaders
                model: view.pageCategories

                Loader {
                    readonly property bool current: modelData === view.category
                    readonly property bool wanted: current || index < view.pagesMadeAhead

                    objectName: "page" + modelData
                    anchors.fill: parent
                    visible: current
                    // Once made, a page stays.
                    active: false
                    sourceComponent: view.pages[modelData]
                    onWantedChanged: active = active || wanted
                    Component.onCompleted: active = wanted
                }
            }
        }
    }

    // How many pages, in rail order, the background has made.
    property int pagesMadeAhead: 0

    Timer {
        interval: 250
        repeat: true
        running: view.pagesMadeAhead < view.pageCategories.length
        onTriggered: ++view.pagesMadeAhead
    }

    Component { id: showPage; ShowView { showExplorerView: view.showExplorerView } }
    Component { id: camerasPage; CamerasView { showExplorerView: view.showExplorerView } }
    Component { id: trackersPage; TrackersView { showExplorerView: view.showExplorerView } }
    Component { id: targetsPage; TargetsView { showExplorerView: view.showExplorerView } }
    Component { id: actionAreasPage; ActionAreasView { showExplorerView: view.showExplorerView } }
    Component { id: vornPage; VornView { showExplorerView: view.showExplorerView } }
    Component { id: timecodePage; TimecodeView { showExplorerView: view.showExplorerView } }
    Component { id: uwbPage; UwbView { showExplorerView: view.showExplorerView } }
}
