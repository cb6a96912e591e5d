import Qt3D.Render 2.15
import Corvalite 1.0 as C

// The floor's look, with its own effect.
Material {
    id: root

    property real nearPlane: 0.1
    property real farPlane: 1000
    property color lineColor: Qt.rgba(0.3, 0.3, 0.3, 1)
    property color backgroundColor: Qt.rgba(0.2, 0.2, 0.2, 1)
    property color xAxisColor: C.Colors.red
    property color yAxisColor: C.Colors.green
    readonly property real lineWidth: 1.2
    readonly property real lineScale: 1

    effect: GridFloorEffect {}
    parameters: [
        Parameter { name: "nearPlane"; value: root.nearPlane },
        Parameter { name: "farPlane"; value: root.farPlane },
        Parameter { name: "lineColor"; value: root.lineColor },
        Parameter { name: "backgroundColor"; value: root.backgroundColor },
        Parameter { name: "xAxisColor"; value: root.xAxisColor },
        Parameter { name: "yAxisColor"; value: root.yAxisColor },
        Parameter { name: "lineWidth"; value: root.lineWidth },
        Parameter { name: "lineScale"; value: root.lineScale }
    ]
}
