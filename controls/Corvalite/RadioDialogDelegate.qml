import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A row of a RadioDialog: its radio ring at the left, checked while it is the list's current row.
RadioDelegate {
    id: control

    width: ListView.view ? ListView.view.width : implicitWidth
    checked: ListView.isCurrentItem
    backgroundColor: Corvalite.Style.dialogColor
    indicatorSpacing: Corvalite.Style.dialog.indicatorSpacing
    alignTextRight: true
    LayoutMirroring.enabled: true

    onClicked: {
        if (ListView.view && _row >= 0)
            ListView.view.currentIndex = _row
    }
}
