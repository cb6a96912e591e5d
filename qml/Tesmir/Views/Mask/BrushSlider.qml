import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC

// The brush diameter from 10 to 200 screen pixels in steps of 10. Moving the slider reports the
// new size; the size shown follows `brushSize`.
Row {
    id: root

    property real brushSize: 100
    readonly property alias pressed: slider.pressed
    readonly property alias slider: slider

    signal brushSizeMoved(real brushSize)

    spacing: C.Style.smallSpacing

    C.LabelBody1 {
        id: title
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, root.width / 3)
        text: qsTr("Brush Size")
        elide: Text.ElideRight
    }

    TC.SliderIconLabel {
        id: slider
        objectName: "brushSlider"
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - title.width - root.spacing
        from: 10
        to: 200
        stepSize: 10
        snapMode: T.Slider.SnapAlways
        value: root.brushSize
        text: `${Math.round(value)}px`
        label.font: C.Style.textTheme.monoCaption || C.Style.textTheme.caption
        label.color: C.Style.colorTheme.primaryText
        onMoved: {
            if (value !== root.brushSize)
                root.brushSizeMoved(value)
        }
    }
}
