import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Stores 1.0 as Stores

// A page of the show explorer: its header (the header text unless given another), then its
// content.
Item {
    id: root

    property string headerText
    property Component header: defaultHeader
    // The area's Tesmir.ShowExplorerView, when the page stands in one.
    property QtObject showExplorerView: null
    default property alias contentData: content.data

    Loader {
        id: headerLoader
        width: parent.width
        sourceComponent: root.header
    }

    Item {
        id: content
        anchors.top: headerLoader.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Stores.Theme.showExplorerBottonMargin
    }

    Component {
        id: defaultHeader

        C.LabelHeadline6 {
            objectName: "explorerHeader"
            height: C.Style.toolbar.implicitHeight
            leftPadding: C.Style.largeSpacing
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: root.headerText
        }
    }
}
