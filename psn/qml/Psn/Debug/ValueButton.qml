import QtQuick 2.15
import Corvalite 1.0 as C

// A value of a panel on a compact flat button.
C.FlatButton {
    topInset: 0
    bottomInset: 0
    backgroundImplicitHeight: 20
    font: C.Style.textTheme.caption
}
