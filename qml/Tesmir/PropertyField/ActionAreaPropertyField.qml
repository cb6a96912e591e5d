import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores

// Picks one of the show's action areas by uid (0 for none). Choosing a row commits its uid; the
// entry above the rows commits 0. Areas are made elsewhere: the entry below stays disabled.
ActionAreaPropertyFieldImpl {
    id: field

    property int value
    readonly property QtObject actionArea: reference.ref
    readonly property string noActionAreaMsg: qsTr("No Action Area")
    readonly property string unNamedActionAreaMsg: qsTr("ActionArea")

    signal valueAccepted(int value)

    model: Stores.Show.actionAreas
    valueRole: "uid"
    textRole: "name"
    actionAreaType: actionArea ? actionArea.type : -1
    displayText: !actionArea ? noActionAreaMsg : actionArea.name === "" ? unNamedActionAreaMsg : actionArea.name
    currentIndex: reference.modelId
    onActivated: {
        const uid = valueAt(index)
        currentIndex = Qt.binding(() => reference.modelId)
        valueAccepted(uid)
    }

    listHeader: TC.MenuItemWithIndicator {
        height: 48
        text: field.noActionAreaMsg
        icon.source: C.Icons.selectOff
        icon.width: C.Style.largeIcon
        icon.height: C.Style.smallIcon
        icon.color: C.Style.colorTheme.secondaryText
        highlighted: !field.actionArea
        onClicked: {
            field.valueAccepted(0)
            field.popup.close()
        }
    }

    listFooter: TC.MenuItemWithIndicator {
        text: qsTr("Create a ActionArea")
        icon.source: C.Icons.plus
        icon.width: 40
        icon.height: 32
        font: C.Style.textTheme.body1
        enabled: false
    }

    Tesmir.ActionAreaReference {
        id: reference
        list: Stores.Show.actionAreas
        uid: field.value
    }
}
