import QtQuick 2.15
import Tesmir.Controls 1.0 as TC
import Tesmir.Model 1.0 as Model
import Tesmir.Stores 1.0 as Stores

// The show's scripts, one row each: name, description and category logo; the row of the current
// script is highlighted.
TC.NavigationListView {
    id: root

    // The uid of the script whose row is current; 0 for none.
    property int currentScriptUid: 0

    signal actionScriptClicked(QtObject actionScript)

    model: Stores.Show.actionScripts
    clip: true

    delegate: TC.ItemDelegateImageWithCaption {
        id: row

        required property int uid
        required property string name
        required property string description
        required property string category

        objectName: "actionScriptRow"
        width: ListView.view.width
        text: name
        caption: description
        icon.source: categoryLogo.icon
        highlighted: uid === root.currentScriptUid
        onClicked: root.actionScriptClicked(root.model.get(uid))

        Model.ActionCategoryImageReference {
            id: categoryLogo
            category: row.category
        }
    }
}
