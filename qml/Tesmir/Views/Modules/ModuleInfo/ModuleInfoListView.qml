import QtQuick 2.15
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores

// The kinds of module the runtime can create; it scrolls only when taller than 400.
TC.NavigationListView {
    id: root

    signal moduleClicked(string name, int uid, bool builtIn)

    model: Stores.BuiltInModuleInfos
    implicitHeight: Math.min(contentHeight, 400)
    clip: contentHeight > height

    delegate: ModuleInfoItemDelegate {
        required property string name
        required property string description
        required property string image
        required property int uid
        required property bool builtIn

        objectName: "moduleInfoRow"
        width: ListView.view.width
        text: name
        caption: description
        maximumLineCount: 2
        icon.source: image
        onClicked: root.moduleClicked(name, uid, builtIn)
    }
}
