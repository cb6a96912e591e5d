import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores

// How a module picker looks: its title above the chosen module's name, beside the picture of
// its kind; the list shows each module's name and picture.
TargetPropertyFieldImpl {
    id: field

    displayIcon: Tesmir.Logos.noModuleMinimal
    labelText: qsTr("Module")

    delegate: TC.MenuItemWithIndicator {
        id: entry
        readonly property int rowPluginUid: model.pluginUid
        readonly property bool rowPluginBuiltIn: model.pluginBuiltIn
        height: 48
        text: model.name !== "" ? model.name : qsTr("No Module")
        icon.source: info.image !== "" ? info.image : Tesmir.Logos.noModuleMinimal
        icon.width: C.Style.largeIcon
        icon.height: C.Style.largeIcon
        icon.color: "transparent"
        highlighted: field.pendingOpenOrOpened && field.currentIndex === index

        Tesmir.ModuleInfoModelReference {
            id: info
            model: Stores.BuiltInModuleInfos
            uid: entry.rowPluginUid
            builtIn: entry.rowPluginBuiltIn
        }
    }
}
