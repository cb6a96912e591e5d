import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores

// Picks one of the show's targets by uid (0 for none). Choosing a row commits its uid; the
// entry above the rows commits 0.
TargetPropertyFieldImpl {
    id: field

    property int value
    readonly property QtObject target: reference.ref
    readonly property string noTargetMsg: qsTr("No Target")
    readonly property string unNamedTargetMsg: qsTr("Target")

    signal valueAccepted(int value)

    model: Stores.Show.targets
    valueRole: "uid"
    textRole: "name"
    displayText: !target ? noTargetMsg : target.name === "" ? unNamedTargetMsg : target.name
    displayIcon: target ? target.avatarPath : ""
    currentIndex: reference.modelId
    onActivated: {
        const uid = valueAt(index)
        currentIndex = Qt.binding(() => reference.modelId)
        valueAccepted(uid)
    }

    listHeader: TC.MenuItemWithIndicator {
        text: field.noTargetMsg
        icon.source: Tesmir.Logos.noTargetMinimal
        icon.width: C.Style.largeIcon
        icon.height: C.Style.largeIcon
        icon.color: "transparent"
        highlighted: !field.target
        onClicked: {
            field.valueAccepted(0)
            field.popup.close()
        }
    }

    Tesmir.TargetReference {
        id: reference
        list: Stores.Show.targets
        uid: field.value
    }
}
