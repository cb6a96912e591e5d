import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores

// Picks one of the show's modules by uid (0 for none). Choosing a row commits its uid; the entry
// above the rows commits 0, the one below asks for a new module.
ModulePropertyFieldImpl {
    id: field

    property int value
    readonly property QtObject module: reference.ref
    readonly property string noModuleMsg: qsTr("No Module")
    readonly property string unNamedModuleMsg: qsTr("Module")
    // The screen the field is on, for the dialog that creates a module.
    readonly property int _screenUid: Tesmir.View.screenUid

    signal valueAccepted(int value)

    model: Stores.Show.modules
    valueRole: "uid"
    textRole: "name"
    displayText: !module ? noModuleMsg : module.name === "" ? unNamedModuleMsg : module.name
    displayIcon: kind.image !== "" ? kind.image : Tesmir.Logos.noModuleMinimal
    currentIndex: reference.modelId
    onActivated: {
        const uid = valueAt(index)
        currentIndex = Qt.binding(() => reference.modelId)
        valueAccepted(uid)
    }

    listHeader: TC.MenuItemWithIndicator {
        height: 48
        text: field.noModuleMsg
        icon.source: Tesmir.Logos.noModuleMinimal
        icon.width: C.Style.largeIcon
        icon.height: C.Style.largeIcon
        icon.color: "transparent"
        highlighted: !field.module
        onClicked: {
            field.valueAccepted(0)
            field.popup.close()
        }
    }

    listFooter: TC.MenuItemWithIndicator {
        height: 48
        text: qsTr("Create a Module")
        icon.source: C.Icons.plus
        icon.width: C.Style.largeIcon
        icon.height: C.Style.mediumIcon
        icon.color: C.Style.colorTheme.primaryText
        onClicked: {
            Actions.Creator.showDialogCreateModule(field._screenUid)
            field.popup.close()
        }
    }

    Tesmir.ModuleReference {
        id: reference
        list: Stores.Show.modules
        uid: field.value
    }

    Tesmir.ModuleInfoModelReference {
        id: kind
        model: Stores.BuiltInModuleInfos
        uid: field.module ? field.module.pluginUid : 0
        builtIn: field.module ? field.module.pluginBuiltIn : false
    }
}
