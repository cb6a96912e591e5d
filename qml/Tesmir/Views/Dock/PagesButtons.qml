import QtQml 2.15 as QQ
import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as TS
import Tesmir.Actions 1.0

// One button per page of the user screen; the current page's is highlighted.
Grid {
    id: buttons

    property QtObject userScreen: null
    property int indicatorPosition: TS.Position.Bottom
    property int currentPageUid: 0

    readonly property var _pages: [
        { icon: C.Icons.rocketLaunchOutline, uid: 1, toolTip: qsTr("Live") },
        { icon: C.Icons.camera, uid: 2, toolTip: qsTr("Ossels") },
        { icon: C.Icons.vectorSquare, uid: 3, toolTip: qsTr("Areas") },
        { icon: C.Icons.motionPlayOutline, uid: 4, toolTip: qsTr("Actions") },
        { icon: C.Icons.radioTower, uid: 6, toolTip: qsTr("Ondrixs") },
        { icon: C.Icons.codeJson, uid: 5, toolTip: qsTr("Scripts") },
    ]

    spacing: 0

    QQ.Binding on currentPageUid {
        when: buttons.userScreen !== null
        value: buttons.userScreen ? buttons.userScreen.currentPageUid : 0
        delayed: true
        restoreMode: QQ.Binding.RestoreBindingOrValue
    }

    Repeater {
        model: buttons._pages

        C.SideSquacleButton {
            id: button

            required property var modelData

            objectName: `page${modelData.uid}`
            icon.source: modelData.icon
            indicatorPosition: TS.Utils.positionToCorvalitePosition(buttons.indicatorPosition)
            highlighted: buttons.currentPageUid === modelData.uid
            onClicked: {
                if (buttons.userScreen)
                    Creator.setUserScreenCurrentPageUid(buttons.userScreen.path, modelData.uid)
            }

            C.ToolTip {
                objectName: "toolTip"
                text: button.modelData.toolTip
                position: C.Style.Position.Right
                visible: button.pressed || button.hovered
            }
        }
    }
}
