import QtQuick 2.15
import Tesmir 1.0 as Tesmir
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Modules.Controls 1.0 as Controls

// The row of one module of the list: its name, the picture of its kind, and its live state.
Controls.ModuleItemDelegate {
    id: row

    property QtObject module_: null

    text: module_ ? module_.name : ""
    icon.source: kind.image
    connectionState: module_ ? module_.connectionState : Tesmir.ConnectionState.Disconnected
    connectionAvailable: !!module_ && module_.connectionAvailable
    rxAvailable: !!module_ && module_.rxAvailable
    txAvailable: !!module_ && module_.txAvailable
    moduleEnabled: !module_ || module_.enabled
    packetSentCount: module_ ? module_.packetSentCount : 0
    packetReceivedCount: module_ ? module_.packetReceivedCount : 0

    Tesmir.ModuleInfoModelReference {
        id: kind
        model: Stores.BuiltInModuleInfos
        uid: row.module_ ? row.module_.pluginUid : 0
        builtIn: !!row.module_ && row.module_.pluginBuiltIn
    }
}
