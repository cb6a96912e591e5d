import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Actions 1.0 as Actions
import Tesmir.Views.Areas 1.0 as Areas

// An area whose view id this build has no view for: the way to pick another.
Areas.View {
    id: view

    header: C.LabelHeadline6 {
        objectName: "unknownViewTitle"
        text: qsTr("Unknown View ") + (view.area ? view.area.viewId : 0)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    Content {
        anchors.centerIn: parent
        columns: view.width > view.height && view.height < 250 ? 2 : 1
        buttonText: qsTr("Select View")
        onClicked: {
            if (view.area)
                Actions.Creator.areaPickViewId(view.area.path)
        }
    }
}
