import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Views.Areas 1.0 as Areas

// The UWB dashboard in an area.
Areas.View {
    id: view

    header: Item {
        implicitHeight: C.Style.toolbar.implicitHeight

        C.LabelHeadline6 {
            anchors.fill: parent
            leftPadding: C.Style.smallSpacing
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: "Ondrix"
        }
    }

    PageView {
        objectName: "uwbPage"
        anchors.fill: parent
    }
}
