import QtQuick 2.15
import Tesmir.Controls 1.0 as TC
import Tesmir.Model 1.0 as Model
import Tesmir.Stores 1.0 as Stores

// A navigation list of scripts (the show's unless told otherwise): name, up to two lines of
// description, category logo and a chevron.
TC.NavigationListView {
    id: root

    signal actionScriptClicked(string name, string description, int uid, bool builtIn)

    model: Stores.Show.actionScripts
    clip: true

    delegate: TC.InnerNavigationItemDelegateWithChevron {
        id: row

        required property int uid
        required property string name
        required property string description
        required property string category
        required property bool builtIn

        objectName: "actionScriptInfoRow"
        width: ListView.view.width
        text: name
        caption: description
        maximumLineCount: 2
        icon.source: categoryLogo.icon
        onClicked: root.actionScriptClicked(name, description, uid, builtIn)

        Model.ActionCategoryImageReference {
            id: categoryLogo
            category: row.category
        }
    }
}
