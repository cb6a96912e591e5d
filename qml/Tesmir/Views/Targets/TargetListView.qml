import QtQuick 2.15
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores

// The show's targets, the current one highlighted.
TC.NavigationListView {
    id: list

    signal targetClicked(QtObject target)

    implicitWidth: 208
    model: Stores.Show.targets

    delegate: TargetDelegate {
        width: ListView.view.width
        target: qtObject
        highlighted: ListView.isCurrentItem
        onClicked: list.targetClicked(target)
    }
}
