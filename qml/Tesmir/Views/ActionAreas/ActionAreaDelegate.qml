import QtQuick 2.15
import QtQuick.Layouts 1.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores

// One action area of a list: its kind's icon and its name, whether it is shown in 3D (the eye)
// and whether it is active (the bar, green while it is).
Item {
    id: root

    property Tesmir.ActionArea actionArea: null
    property alias highlighted: delegate.highlighted
    readonly property alias hovered: delegate.hovered

    signal clicked()

    implicitWidth: delegate.implicitWidth
    implicitHeight: delegate.implicitHeight

    TC.ItemDelegate {
        id: delegate
        objectName: "delegate"
        width: root.width
        enabled: root.enabled
        onClicked: root.clicked()

        contentItem: RowLayout {
            spacing: delegate.spacing

            C.IconLabel {
                objectName: "label"
                Layout.fillWidth: true
                horizontalAlignment: Qt.AlignLeft
                // A narrow list shows a name on two lines rather than cut it.
                wrapMode: Text.Wrap
                maximumLineCount: 2
                text: root.actionArea ? root.actionArea.name : ""
                icon.source: root.actionArea ? Stores.ActionAreaTypes.getIcon(root.actionArea.type) : ""
                icon.color: !delegate.enabled ? C.Style.colorTheme.disabledText
                          : root.actionArea ? Stores.ActionAreaTypes.getIconColor(root.actionArea.type)
                                            : "transparent"
                icon.width: delegate.icon.width
                icon.height: delegate.icon.height
            }
            C.Icon {
                objectName: "visibility"
                implicitWidth: 24
                implicitHeight: 24
                icon: root.actionArea && !root.actionArea.visible ? C.Icons.eyeOff : C.Icons.eye
                color: C.Style.colorTheme.disabledText
            }
            Rectangle {
                objectName: "enabledBar"
                implicitWidth: 5
                implicitHeight: 24
                radius: 3
                color: delegate.enabled && root.actionArea && root.actionArea.enabled
                       ? C.Colors.green : C.Style.colorTheme.disabledText
            }
        }
    }

    TC.ItemDelegateSideSelectorIndicator {
        target: delegate
    }
}
