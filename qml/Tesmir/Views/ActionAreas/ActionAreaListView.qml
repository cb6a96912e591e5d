import QtQuick 2.15
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores

// The show's action areas, the current one highlighted.
TC.NavigationListView {
    id: list

    signal actionAreaClicked(QtObject actionArea)

    model: Stores.Show.actionAreas

    delegate: ActionAreaDelegate {
        width: ListView.view.width
        actionArea: qtObject
        highlighted: ListView.isCurrentItem
        onClicked: list.actionAreaClicked(actionArea)
    }
}
