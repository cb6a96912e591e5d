import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Targets 1.0 as Targets

// One target of the patcher: its uid, name and avatar, the sliders the show offers, and its patch
// matrix. With more than one slider on offer (or the disabled ones shown) the sliders stand in a
// column beside the avatar; otherwise the header and at most one slider do.
TC.Card {
    id: card

    property Tesmir.Target target: null
    readonly property QtObject show: Stores.Show.show
    readonly property bool admin: show.admin
    readonly property bool large: show.showDisabledSliderInTargetPatcher
        || [show.enablePredictionSliderInTargetPatcher, show.enableSmoothingSliderInTargetPatcher,
            show.enableManualZSliderInTargetPatcher].filter(on => on).length > 1

    padding: C.Style.smallSpacing

    contentItem: ColumnLayout {
        spacing: C.Style.smallSpacing

        Loader {
            objectName: card.large ? "largeLayout" : "compactLayout"
            Layout.fillWidth: true
            sourceComponent: card.large ? largeLayout : compactLayout
        }
        MatrixPane {
            objectName: "matrixPane"
            Layout.fillWidth: true
            target: card.target
        }
    }

    Component {
        id: largeLayout
        ColumnLayout {
            spacing: C.Style.smallSpacing
            HeaderRow {
                Layout.fillWidth: true
            }
            RowLayout {
                Targets.TargetAvatar {
                    Layout.alignment: Qt.AlignTop
                    target: card.target
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    PredictionSlider {
                        Layout.fillWidth: true
                        visible: offered || card.show.showDisabledSliderInTargetPatcher
                    }
                    SmoothingSlider {
                        Layout.fillWidth: true
                        visible: offered || card.show.showDisabledSliderInTargetPatcher
                    }
                    ManualZSlider {
                        Layout.fillWidth: true
                        visible: offered || card.show.showDisabledSliderInTargetPatcher
                    }
                }
            }
        }
    }

    Component {
        id: compactLayout
        RowLayout {
            Targets.TargetAvatar {
                Layout.alignment: Qt.AlignTop
                target: card.target
            }
            ColumnLayout {
                Layout.fillWidth: true
                HeaderRow {
                    Layout.fillWidth: true
                }
                PredictionSlider {
                    Layout.fillWidth: true
                    visible: switchedOn
                }
                SmoothingSlider {
                    Layout.fillWidth: true
                    visible: switchedOn && !card.show.enablePredictionSliderInTargetPatcher
                }
                ManualZSlider {
                    Layout.fillWidth: true
                    visible: switchedOn && !card.show.enablePredictionSliderInTargetPatcher
                             && !card.show.enableSmoothingSliderInTargetPatcher
                }
            }
        }
    }

    // The uid in a ring of the target's colour, the name, the 2D switch and the target's menu.
    component HeaderRow: RowLayout {
        Rectangle {
            objectName: "uidRing"
            implicitWidth: 32
            implicitHeight: 32
            radius: 16
            color: "transparent"
            border.width: 4
            border.color: card.enabled && card.target ? card.target.color : C.Style.colorTheme.disabledText

            C.LabelSubtitle2 {
                anchors.centerIn: parent
                text: card.target ? card.target.uid : ""
            }
        }
        C.LabelSubtitle1 {
            objectName: "nameLabel"
            Layout.fillWidth: true
            text: card.target ? card.target.name : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
        }
        C.ToolButton {
            objectName: "mode2DSwitch"
            visible: card.show.enable2DModeSwitchInTargetPatcher
            icon.source: C.Icons.axisXYArrowLock
            checked: !!card.target && card.target.mode2D
            T.ToolTip.visible: hovered
            T.ToolTip.text: qsTr("2D Mode")
            onToggled: {
                Actions.Creator.setTargetMode2D(card.target.path, checked)
                checked = Qt.binding(() => !!card.target && card.target.mode2D)
            }
        }
        C.SquareButton {
            objectName: "targetMenuButton"
            icon.source: C.Icons.dotsVertical
            enabled: card.admin
            onClicked: targetMenu.open()

            C.Menu {
                id: targetMenu
                objectName: "targetMenu"

                C.MenuItem {
                    text: qsTr("Edit Name")
                    onTriggered: Actions.Creator.editTargetName(card.target.path)
                }
                C.MenuItem {
                    text: qsTr("Edit Avatar")
                    onTriggered: Actions.Creator.editTargetAvatar(card.target.path)
                }
                C.MenuItem {
                    objectName: "deleteTargetItem"
                    text: qsTr("Delete")
                    onTriggered: Actions.Creator.targetListErase(Stores.Show.targets.path, card.target.uid)
                }
            }
        }
    }

    // A slider the show offers with its switch; a move that changes the value is a mergeable
    // edit, so that one gesture is one undo step.
    component TargetSlider: TC.SliderIconLabel {
        id: slider

        property bool switchedOn
        readonly property bool offered: card.admin && switchedOn
        property real targetValue
        property string toolTipText

        signal edited(real value)

        enabled: offered
        value: targetValue
        live: true
        onMoved: {
            if (value !== targetValue)
                edited(value)
        }

        C.ToolTip {
            objectName: "handleToolTip"
            parent: slider.slider.handle
            visible: slider.pressed
            text: slider.toolTipText
        }
    }

    component PredictionSlider: TargetSlider {
        objectName: "predictionSlider"
        switchedOn: card.show.enablePredictionSliderInTargetPatcher
        icon.icon: C.Icons.rabbit
        from: 0
        to: 1000
        stepSize: 50
        snapMode: T.Slider.SnapAlways
        targetValue: card.target ? card.target.prediction : 0
        text: value.toFixed(0)
        toolTipText: value.toFixed(0) + " msecs"
        onEdited: Actions.Creator.setTargetPredictionMergeable(card.target.path, Math.round(value))
    }

    component SmoothingSlider: TargetSlider {
        objectName: "smoothingSlider"
        switchedOn: card.show.enableSmoothingSliderInTargetPatcher
        icon.icon: C.Icons.tortoise
        from: 0
        to: 1000
        stepSize: 50
        snapMode: T.Slider.SnapAlways
        targetValue: card.target ? card.target.smoothingTime : 0
        text: value.toFixed(0)
        toolTipText: value.toFixed(0) + " msecs"
        onEdited: Actions.Creator.setTargetSmoothingTimeMergeable(card.target.path, Math.round(value))
    }

    component ManualZSlider: TargetSlider {
        objectName: "manualZSlider"
        switchedOn: card.show.enableManualZSliderInTargetPatcher
        icon.icon: C.Icons.axisZArrow
        from: card.target ? card.target.manualZFrom : 0
        to: card.target ? card.target.manualZTo : 1
        stepSize: 0.1
        snapMode: T.Slider.SnapAlways
        targetValue: card.target ? card.target.manualZ : 0
        text: value.toFixed(2)
        toolTipText: value.toFixed(2) + " meters"
        onEdited: Actions.Creator.setTargetManualZMergeable(card.target.path, value)
    }
}
