import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC

// A kind of module to choose: its picture, name and description (two lines at most), and a
// chevron: it leads on.
TC.NavigationItemDelegateWithChevron {
    id: control

    icon.width: 40
    icon.height: 40

    // The description wraps within the width the row gives it, never at a width of its own
    // choosing, which would change with the wrap.
    contentItem: Row {
        spacing: control.spacing

        C.Icon {
            anchors.verticalCenter: parent.verticalCenter
            size: control.icon.width
            color: "transparent"
            icon: control.icon.source
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, control.availableWidth - control.icon.width - parent.spacing)

            C.Label {
                width: parent.width
                elide: Text.ElideRight
                font: C.Style.textTheme.body1
                text: control.text
            }
            C.LabelCaption {
                width: parent.width
                elide: Text.ElideRight
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                color: C.Style.colorTheme.secondaryText
                text: control.caption
            }
        }
    }

    indicator: C.Icon {
        x: control.mirrored ? control.leftInset + control.spacing
            : control.contentItem.x + control.contentItem.width + control.spacing
        y: control.topPadding + (control.availableHeight - height) / 2
        size: 32
        icon: C.Icons.chevronRight
    }

    background: TC.PropertyFieldBackgroundWithRipple {
        implicitHeight: 64
        target: control
        highlighted: control.pressed
    }
}
