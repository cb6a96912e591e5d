import QtQuick 2.15
import Corvalite 1.0 as C

// A rounded search input with a magnifier at its start.
TextField {
    id: control

    leftInset: C.Style.smallSpacing
    rightInset: C.Style.smallSpacing
    topInset: 2
    bottomInset: 2
    leftPadding: searchIcon.x + searchIcon.width + C.Style.smallSpacing
    rightPadding: C.Style.smallSpacing + rightInset
    palette.alternateBase: C.Style.colorTheme.background8
    palette.highlight: C.Style.colorTheme.disabledText

    background: Rectangle {
        implicitWidth: C.Style.textField.implicitWidth
        implicitHeight: 48
        radius: 8
        color: control.palette.alternateBase
    }

    C.Icon {
        id: searchIcon
        x: C.Style.smallSpacing + control.leftInset
        anchors.verticalCenter: parent.verticalCenter
        icon: C.Icons.magnify
        color: control.activeFocus || control.hovered ? C.Style.colorTheme.primaryText : C.Style.colorTheme.secondaryText
    }
}
