import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Tesmir.Actions 1.0 as Actions
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Areas 1.0 as Areas

// The area view "Target Patcher": a card per target, on a grid as wide as the area allows, to
// patch each target to a tracker or put it in manual mode; in admin mode the show's choice of
// sliders, the targets' menus and a button that adds a target.
Areas.View {
    id: view

    readonly property QtObject targets: Stores.Show.targets
    readonly property QtObject show: Stores.Show.show

    // A target at the smallest free uid, manual, in that uid's colour of the palette.
    function addTarget() {
        Actions.Creator.createTarget("", null)
    }

    header: Item {
        C.LabelHeadline6 {
            anchors.left: parent.left
            anchors.right: menuButton.left
            anchors.leftMargin: C.Style.smallSpacing
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            text: qsTr("Target Patcher")
        }
        C.SquareButton {
            id: menuButton
            objectName: "patcherMenuButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            icon.source: C.Icons.dotsVertical
            enabled: view.show.admin
            onClicked: patcherMenu.open()

            C.Menu {
                id: patcherMenu
                objectName: "patcherMenu"
                width: 256

                ShowSwitchItem {
                    text: qsTr("Enable Prediction Slider")
                    showProperty: "enablePredictionSliderInTargetPatcher"
                    onEdited: Actions.Creator.setShowEnablePredictionSliderInTargetPatcher(view.show.path, value)
                }
                ShowSwitchItem {
                    text: qsTr("Enable Smoothing Slider")
                    showProperty: "enableSmoothingSliderInTargetPatcher"
                    onEdited: Actions.Creator.setShowEnableSmoothingSliderInTargetPatcher(view.show.path, value)
                }
                ShowSwitchItem {
                    text: qsTr("Enable ManualZ Slider")
                    showProperty: "enableManualZSliderInTargetPatcher"
                    onEdited: Actions.Creator.setShowEnableManualZSliderInTargetPatcher(view.show.path, value)
                }
                ShowSwitchItem {
                    text: qsTr("Show disabled sliders")
                    showProperty: "showDisabledSliderInTargetPatcher"
                    onEdited: Actions.Creator.setShowShowDisabledSliderInTargetPatcher(view.show.path, value)
                }
                ShowSwitchItem {
                    text: qsTr("Enable 2D Mode switch")
                    showProperty: "enable2DModeSwitchInTargetPatcher"
                    onEdited: Actions.Creator.setShowEnable2DModeSwitchInTargetPatcher(view.show.path, value)
                }
            }
        }
    }

    Flickable {
        id: flickable
        objectName: "cardsFlickable"
        anchors.fill: parent
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        contentHeight: cards.height
        clip: true
        T.ScrollIndicator.vertical: C.ScrollIndicator {}

        C.Grid {
            id: cards
            objectName: "cards"
            width: flickable.width
            topPadding: 8
            bottomPadding: 8
            leftPadding: C.Style.smallSpacing
            rightPadding: C.Style.smallSpacing
            spacing: C.Style.smallSpacing

            Repeater {
                model: view.targets

                // The card's place in the grid, kept while the card, off screen, draws nothing.
                Item {
                    height: card.implicitHeight
                    C.Layout.extraSmall: C.Layout.FillParent
                    C.Layout.small: C.Layout.FillParent
                    C.Layout.medium: C.Layout.FillHalf
                    C.Layout.large: C.Layout.FillThird
                    C.Layout.extraLarge: C.Layout.FillQuarter

                    TargetCard {
                        id: card
                        objectName: "targetCard" + target.uid
                        anchors.fill: parent
                        target: qtObject
                        visible: parent.y + parent.height >= flickable.contentY
                                 && parent.y <= flickable.contentY + flickable.height
                    }
                }
            }
        }
    }

    C.FabButton {
        objectName: "addTargetButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        icon.source: C.Icons.plus
        enabled: view.show.admin
        T.ToolTip.visible: hovered
        T.ToolTip.text: qsTr("Add Target")
        onClicked: view.addTarget()
    }

    // A checkable entry of the patcher's menu showing one switch of the show; a toggle edits it.
    component ShowSwitchItem: C.MenuItem {
        id: item

        property string showProperty

        signal edited(bool value)

        checkable: true
        checked: view.show[showProperty]
        onToggled: {
            edited(checked)
            checked = Qt.binding(() => view.show[item.showProperty])
        }
    }
}
