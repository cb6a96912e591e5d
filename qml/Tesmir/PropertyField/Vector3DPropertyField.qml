import QtQuick 2.15
import Corvalite 1.0 as C

// Edits a 3D vector with one number field per axis. An axis commit gives the whole vector with
// that component replaced; drag steps are mergeable edits as in the number field.
Column {
    id: field

    property vector3d value
    property alias labelText: title.text
    property string unit
    property real from: -500
    property real to: 500
    property real stepSize: 0.1
    property real dragScale: 0.1
    property alias xAxisLabel: xField.labelText
    property alias yAxisLabel: yField.labelText
    property alias zAxisLabel: zField.labelText
    property alias xFrom: xField.from
    property alias yFrom: yField.from
    property alias zFrom: zField.from
    property alias xTo: xField.to
    property alias yTo: yField.to
    property alias zTo: zField.to
    property alias xStepSize: xField.stepSize
    property alias yStepSize: yField.stepSize
    property alias zStepSize: zField.stepSize
    property alias xDragScale: xField.dragScale
    property alias yDragScale: yField.dragScale
    property alias zDragScale: zField.dragScale

    signal valueAccepted(vector3d value)
    signal mergeableValueAccepted(vector3d value)

    function withX(x) { return Qt.vector3d(x, value.y, value.z) }
    function withY(y) { return Qt.vector3d(value.x, y, value.z) }
    function withZ(z) { return Qt.vector3d(value.x, value.y, z) }

    C.LabelCaption {
        id: title
        leftPadding: C.Style.largeSpacing
    }

    Row {
        width: field.width

        NumberPropertyField {
            id: xField
            width: parent.width / 3
            labelText: "X"
            value: field.value.x
            unit: field.unit
            from: field.from
            to: field.to
            stepSize: field.stepSize
            dragScale: field.dragScale
            rightInset: 0
            onValueAccepted: field.valueAccepted(field.withX(value))
            onMergeableValueAccepted: field.mergeableValueAccepted(field.withX(value))
        }
        NumberPropertyField {
            id: yField
            width: parent.width / 3
            labelText: "Y"
            value: field.value.y
            unit: field.unit
            from: field.from
            to: field.to
            stepSize: field.stepSize
            dragScale: field.dragScale
            leftInset: 4
            rightInset: 4
            onValueAccepted: field.valueAccepted(field.withY(value))
            onMergeableValueAccepted: field.mergeableValueAccepted(field.withY(value))
        }
        NumberPropertyField {
            id: zField
            width: parent.width / 3
            labelText: "Z"
            value: field.value.z
            unit: field.unit
            from: field.from
            to: field.to
            stepSize: field.stepSize
            dragScale: field.dragScale
            leftInset: 0
            onValueAccepted: field.valueAccepted(field.withZ(value))
            onMergeableValueAccepted: field.mergeableValueAccepted(field.withZ(value))
        }
    }
}
