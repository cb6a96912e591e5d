import QtQuick 2.15
import Corvalite 1.0 as C

// One entry of a reference picker's list: the object's picture (in its own colours unless
// `icon.color` is set) beside its name.
C.MenuItem {
    width: ListView.view ? ListView.view.width : parent ? parent.width : implicitWidth
    leftInset: 0
    rightInset: 0
    topPadding: 4
    bottomPadding: 4
    font: C.Style.textTheme.subtitle1
    icon.width: C.Style.largeIcon
    icon.height: C.Style.largeIcon
    icon.color: "transparent"
}
