import QtQuick 2.15
import Corvalite 1.0 as C

// "Target" beside the target's picture.
C.IconLabel {
    id: root

    property string avatarPath

    text: qsTr("Target")
    display: C.IconLabel.TextBesideIcon
    horizontalAlignment: Qt.AlignLeft
    icon.source: "qrc:/Tesmir/Avatar/001-man.svg"
    icon.width: 40
    icon.height: 40
    iconItem: TargetImage {
        size: root.icon.width
        source: root.avatarPath
    }
}
