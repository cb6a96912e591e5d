import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions

// Picks the view an area shows: the choice is one undoable edit of the area.
C.ModalDialog {
    id: root

    property Tesmir.Area area: null

    objectName: "areaViewIdPickerDialog"

    dialogImplicitWidth: picker.implicitWidth + leftPadding + rightPadding

    AreaViewIdPicker {
        id: picker
        objectName: "viewIdPicker"
        currentViewId: root.area ? root.area.viewId : -1
        onAccepted: function(viewId) {
            console.log(`Pick area view id ${viewId}`)
            Actions.Creator.setAreaViewId(root.area.path, viewId)
            root.close()
        }
    }
}
