import QtQuick 2.15
import QtQuick.Controls 2.15 as Q
import Corvalite 1.0 as C
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC

// The mask editor's tools: the three modes, the brush size and undo and redo; in one row when
// wider than 600, else the buttons over a full-width brush slider.
TC.Card {
    id: root

    property int pageMode: 0
    property real brushSize: 100
    readonly property bool sliderPressed: slider.pressed
    readonly property bool wide: availableWidth > 600

    signal pageModeClicked(int pageMode)
    signal brushSizeMoved(real brushSize)

    padding: C.Style.largeSpacing

    contentItem: Item {
        id: content

        readonly property real buttonsHeight: Math.max(modeButtons.height, history.height)
        // Wide: the free width, shared by the three gaps around the slider.
        readonly property real spare: Math.max(0, width - modeButtons.width - slider.width - history.width) / 3
        readonly property real gap: Math.min(2 * C.Style.largeSpacing,
                                             Math.max(0, width - modeButtons.width - history.width) / 2)

        implicitHeight: root.wide ? Math.max(buttonsHeight, slider.implicitHeight)
            : buttonsHeight + slider.implicitHeight

        Q.ButtonGroup { id: modes }

        Row {
            id: modeButtons
            x: root.wide ? content.spare : (content.width - width - content.gap - history.width) / 2
            y: root.wide ? (content.height - height) / 2 : 0

            Repeater {
                model: MaskPageModeModel
                ToolBarButton {
                    objectName: `mode${model.value}`
                    Q.ButtonGroup.group: modes
                    icon.source: model.icon
                    tooltip: model.text
                    checked: root.pageMode === model.value
                    onClicked: root.pageModeClicked(model.value)
                }
            }
        }

        BrushSlider {
            id: slider
            objectName: "brushSizeSlider"
            x: root.wide ? modeButtons.x + modeButtons.width + content.spare : 0
            y: root.wide ? (content.height - height) / 2 : content.buttonsHeight
            width: root.wide ? Math.min(416, content.width - modeButtons.width - history.width)
                : Math.max(64, content.width)
            brushSize: root.brushSize
            onBrushSizeMoved: root.brushSizeMoved(brushSize)
        }

        Row {
            id: history
            x: root.wide ? slider.x + slider.width + content.spare : modeButtons.x + modeButtons.width + content.gap
            y: root.wide ? (content.height - height) / 2 : 0

            C.SquareButton {
                objectName: "undoButton"
                action: Actions.AppActions.undo
                icon.source: C.Icons.undo
                display: Q.AbstractButton.IconOnly
            }
            C.SquareButton {
                objectName: "redoButton"
                action: Actions.AppActions.redo
                icon.source: C.Icons.redo
                display: Q.AbstractButton.IconOnly
            }
        }
    }
}
