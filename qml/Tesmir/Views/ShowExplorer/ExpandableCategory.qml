import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC

// A titled section of an outliner whose content shows while it is expanded; a click on the title
// asks for the other state.
Column {
    id: root

    property string title
    property bool expanded: true
    property Component delegate: null

    signal clicked()

    TC.ItemDelegate {
        objectName: "categoryTitle"
        width: parent.width
        text: root.title
        onClicked: root.clicked()

        C.Icon {
            anchors.right: parent.right
            anchors.rightMargin: C.Style.largeSpacing
            anchors.verticalCenter: parent.verticalCenter
            icon: root.expanded ? C.Icons.chevronUp : C.Icons.chevronDown
        }
    }

    Loader {
        id: loader
        width: parent.width
        active: root.expanded
        visible: active
        sourceComponent: root.delegate
    }
}
