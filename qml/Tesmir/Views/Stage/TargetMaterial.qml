import Qt3D.Render 2.15

// A target's look; the effect comes from the target list, one for all.
Material {
    id: root

    property color gradientColor: Qt.rgba(1, 0, 0, 0.5)
    property real gradientWidth: 0.5
    property color floorColor: Qt.rgba(1, 0, 0, 0.5)
    property color ceilColor: Qt.rgba(1, 0, 0, 0.5)

    parameters: [
        Parameter { name: "gradientColor"; value: root.gradientColor },
        Parameter { name: "gradientWidth"; value: root.gradientWidth },
        Parameter { name: "floorColor"; value: root.floorColor },
        Parameter { name: "ceilColor"; value: root.ceilColor }
    ]
}
