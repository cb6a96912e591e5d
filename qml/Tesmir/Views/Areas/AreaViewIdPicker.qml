import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores

// The view catalogue by category, one button per view; beta views only in developer mode.
Column {
    id: root

    property QtObject viewDescriptions: Stores.ViewDescriptions
    property int currentViewId: -1

    signal accepted(int viewId)

    spacing: 8

    Repeater {
        model: root.viewDescriptions

        Column {
            readonly property QtObject category: qtObject

            spacing: 8

            C.LabelOverline {
                text: category.name
                font: C.Style.textTheme.subtitle2
            }
            Row {
                spacing: 8

                Repeater {
                    model: category

                    AreaViewIdPickerButton {
                        readonly property QtObject view: qtObject

                        objectName: "pickView" + view.viewId
                        text: view.name
                        icon.source: view.icon
                        highlighted: view.viewId === root.currentViewId
                        visible: !view.isBeta || Stores.Application.devMode
                        onClicked: root.accepted(view.viewId)

                        TC.BetaChip {
                            visible: view.isBeta
                            anchors.right: parent.right
                            anchors.rightMargin: 12
                            anchors.top: parent.top
                            anchors.topMargin: 16
                        }
                    }
                }
            }
        }
    }
}
