import QtQuick 2.15
import Corvalite 1.0 as C

// The chevron at one end of a FlickableTabBar.
C.FlatButton {
    implicitWidth: 40
    implicitHeight: 48
    leftInset: 1
    topInset: 1
    rightInset: 0
    bottomInset: 0
    padding: 0
    leftPadding: 0
    rightPadding: 0
    topPadding: 0
    bottomPadding: 0
    highlighted: false
    icon.source: C.Icons.chevronLeft
}
