import QtQuick 2.15
import Corvalite 1.0 as C

// Edits a 2D vector with one number field per axis. An axis commit gives the whole vector with
// that component replaced; drag steps are mergeable edits as in the number field.
Column {
    id: field

    property vector2d value
    property alias labelText: title.text
    property string unit
    property real from: -500
    property real to: 500
    property real stepSize: 0.1
    property real dragScale: 0.1
    property alias xAxisLabel: xField.labelText
    property alias yAxisLabel: yField.labelText
    property alias xFrom: xField.from
    property alias yFrom: yField.from
    property alias xTo: xField.to
    property alias yTo: yField.to
    property alias xStepSize: xField.stepSize
    property alias yStepSize: yField.stepSize
    property alias xDragScale: xField.dragScale
    property alias yDragScale: yField.dragScale

    signal valueAccepted(vector2d value)
    signal mergeableValueAccepted(vector2d value)

    function withX(x) { return Qt.vector2d(x, value.y) }
    function withY(y) { return Qt.vector2d(value.x, y) }

    C.LabelCaption {
        id: title
        leftPadding: C.Style.largeSpacing
    }

    Row {
        width: field.width

        NumberPropertyField {
            id: xField
            width: parent.width / 2
            labelText: "X"
            value: field.value.x
            unit: field.unit
            from: field.from
            to: field.to
            stepSize: field.stepSize
            dragScale: field.dragScale
            rightInset: 2
            onValueAccepted: field.valueAccepted(field.withX(value))
            onMergeableValueAccepted: field.mergeableValueAccepted(field.withX(value))
        }
        NumberPropertyField {
            id: yField
            width: parent.width / 2
            labelText: "Y"
            value: field.value.y
            unit: field.unit
            from: field.from
            to: field.to
            stepSize: field.stepSize
            dragScale: field.dragScale
            leftInset: 2
            onValueAccepted: field.valueAccepted(field.withY(value))
            onMergeableValueAccepted: field.mergeableValueAccepted(field.withY(value))
        }
    }
}
