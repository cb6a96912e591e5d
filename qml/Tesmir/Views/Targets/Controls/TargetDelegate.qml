import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC

// A row of a target list: the avatar in its ring (the icon colour) and the text.
TC.ItemDelegate {
    id: control

    property url avatarPath

    contentItem: Row {
        spacing: control.spacing

        TargetAvatar {
            id: avatar
            objectName: "avatar"
            width: 52
            height: 52
            anchors.verticalCenter: parent.verticalCenter
            color: control.icon.color
            avatarPath: control.avatarPath
        }
        C.LabelBody1 {
            objectName: "label"
            width: parent.width - avatar.width - parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
        }
    }
}
